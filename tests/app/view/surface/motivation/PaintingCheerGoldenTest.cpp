// The painting screen's background picture, as the art background shows it under the canvas,
// with the lead character cheering at the bottom-left corner on the native overlay above it, at
// 1152 x 768. Drawn with a background of the build's generated data tree.

#include "app/view/artbackground/ArtBackground.h"
#include "app/view/surface/motivation/MotivationAnimation.h"
#include "platform/image/ImageCodec.h"
#include "platform/native/Bitmap.h"
#include "platform/native/Stage.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/app/view/ScreenGolden.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

TEST(PaintingCheerGolden, ShowsTheCharacterCheeringOverTheBackgroundPicture) {
    testkit::ScreenGolden scene;
    SCREEN_GOLDEN_REQUIRE(scene);
    image::DecodeResult decoded = image::decodeImageFile(
        (testkit::GRAPHICS / "img" / "art" / "backgrounds" / "beach.jpg").string());
    ASSERT_TRUE(decoded.isOk()) << decoded.error().message();
    const testkit::CanvasRig canvas(1920, 1280);

    auto background = std::make_shared<ArtBackground>(scene.skyframe->device());
    background->setPosition(canvas.model.position().x, canvas.model.position().y);
    background->init(canvas.model.area());
    background->setImage(native::Bitmap(decoded.value()));
    scene.skyframe->stage().addChild(background);

    auto cheer = std::make_shared<MotivationAnimation>(scene.clock);
    const native::Point corner = scene.resolution.getActualPosition("left", "bottom");
    cheer->setPosition(corner.x, corner.y);
    cheer->init();
    scene.skyframe->nativeOverlay().stage().addChild(cheer);
    cheer->play();
    scene.run(1000);
    ASSERT_TRUE(cheer->isRunning());

    EXPECT_TRUE(gpu::testkit::matchesGolden(*scene.frame(), "painting_cheer"));
    // No sounds are loaded here; nothing else is missing.
    EXPECT_EQ(scene.logs.messages(),
              std::vector<std::string>{"The encouragement has no sounds to play"});
}

} // namespace
} // namespace app
