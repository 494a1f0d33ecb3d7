// The confirm-art modal risen over the painting screen's place, in a 1152 x 768 window: the
// picture on the canvas on the left, the chosen art on the right, once in Mossa's pink with an
// outline drawing, once in Tibbet's blue with a background. Drawn with the art of the build's
// data tree. MT_UPDATE_GOLDENS=1 writes the frames as the new goldens (see GoldenImage.h).

#include "app/view/surface/confirmart/ArtBtn.h"
#include "app/view/surface/confirmart/LiveImage.h"
#include "platform/image/ImageCodec.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "tests/app/view/ScreenGolden.h"
#include "tests/app/view/surface/confirmart/ConfirmArtRig.h"

#include <gtest/gtest.h>

namespace app {
namespace {

struct GoldenCase {
    const char* character;
    const std::string& artId;
    const char* golden;
};

TEST(ConfirmArtGoldens, ShowThePictureBesideTheChosenArtInEachTheme) {
    for (const GoldenCase& c : {GoldenCase{"mossa", testkit::DRAWING_ID, "confirm_art_pink"},
                                GoldenCase{"tibbet", testkit::BACKGROUND_ID, "confirm_art_blue"}}) {
        SCOPED_TRACE(c.golden);
        testkit::ScreenGolden scene;
        SCREEN_GOLDEN_REQUIRE(scene);
        if (!testkit::hasArt()) {
            GTEST_SKIP() << "no generated art";
        }
        // The canvas holds the house picture, as a painting on that background would show.
        testkit::ConfirmArtRig rig(scene.resolution.stageArea().width,
                                   scene.resolution.stageArea().height);
        const image::DecodeResult house = image::decodeImageFile(testkit::HOUSE_URL);
        ASSERT_TRUE(house.isOk()) << house.error().message();
        const native::Rectangle area = rig.canvas.model.area();
        rig.canvas.model.registerCanvasSnapshotFactory([&house, area](double scale) {
            const native::BitmapData& source = *house.value();
            auto picture = native::BitmapData::create(int(area.width * scale),
                                                      int(area.height * scale), true, 0);
            const native::Bitmap view(house.value(), native::PixelSnapping::Never, true);
            const native::Matrix fit =
                native::Matrix::scaling(picture->width() / double(source.width()),
                                        picture->height() / double(source.height()));
            picture->draw(view, &fit);
            return picture;
        });
        rig.view->removeFromParent();
        scene.skyframe->nativeOverlay().stage().addChild(rig.view);
        rig.characters.selectCharacter(c.character);
        rig.enter(c.artId);
        rig.loadFrames();
        rig.clock.tick(1000);
        ASSERT_EQ(rig.introsReported, 1);
        ASSERT_NE(rig.view->targetButton()->liveImage()->bitmapData(), nullptr);

        EXPECT_TRUE(gpu::testkit::matchesGolden(*scene.frame(), c.golden));
        EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
    }
}

} // namespace
} // namespace app
