// A frame of the intro, both characters in, as the clip clock leaves it after 150 ticks.

#include "app/assets/clips/characters/IntroAnimationFC.h"
#include "app/view/surface/intro/IntroAnimation.h"
#include "framework/skyframe/NativePacer.h"
#include "platform/native/Stage.h"
#include "tests/app/view/ScreenGolden.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(IntroGolden, ShowsBothCharactersWaving) {
    testkit::ScreenGolden scene;
    SCREEN_GOLDEN_REQUIRE(scene);
    framework::NativePacer pacer(scene.clock);
    pacer.init(24);
    pacer.start();
    auto view = std::make_shared<IntroAnimation>();
    view->jug = &pacer;
    const native::Point centre = scene.resolution.getActualPosition();
    view->setPosition(centre.x, centre.y);
    view->init(scene.resolution.getAdjustedStageArea());
    scene.skyframe->nativeOverlay().stage().addChild(view);
    view->intro();
    // Frame 1 stands before the first tick, so 150 ticks of 1000 / 24 ms, 6250 ms in all, lead to
    // frame 151. The extra 8 ms clear any rounding at the last tick and stay well short of the
    // next.
    scene.run(150 * 1000.0 / 24 + 8);
    ASSERT_EQ(view->movie()->currentFrame(), 151);

    EXPECT_TRUE(gpu::testkit::matchesGolden(*scene.frame(), "intro_frame"));
    // Dispose while pacer still lives: the view is on the stage of scene, which is declared first
    // and so destroyed after pacer.
    view->dispose();
}

} // namespace
} // namespace app
