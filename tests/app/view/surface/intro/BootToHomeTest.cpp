// From the end of the boot to the home screen, on the manual clock: the splash for 5 s, its
// one-second fade-out, the intro with its sounds, then home.

#include "app/assets/clips/characters/IntroAnimationFC.h"
#include "tests/app/view/surface/intro/BootRig.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using namespace testkit;

TEST(BootToHome, FollowsTheTimingTable) {
    text::TextEngineResult made = text::TextEngine::create(MT_TEXT_FONTS_DIR);
    ASSERT_TRUE(made.isOk()) << made.error().message();
    BootRig rig;
    rig.addSplash(made.value());
    rig.navigator.request(SPLASH);
    const double introEntered = 6000; // requested at 5 s, entered after the 1 s fade-out
    const double lastFrame = introEntered + (IntroAnimationFC::TOTAL_FRAMES - 1) * TICK_MS;
    rig.run(lastFrame + 100);

    struct Change {
        std::string path;
        double atMs;
    };
    for (const Change& c : {Change{SPLASH, 0}, Change{INTRO, 5000}, Change{HOME, lastFrame}}) {
        SCOPED_TRACE(c.path);
        EXPECT_NEAR(rig.changedAt(c.path), c.atMs, 1);
    }
    struct Heard {
        std::string id;
        double atMs;
    };
    const std::vector<Heard> expected = {
        {SndId::M(55), introEntered + 250},
        {std::string(SndId::TITLE_SPLATS), introEntered + 600},
        {SndId::R(29), introEntered + (IntroAnimationFC::VOICE_FRAME - 1) * TICK_MS},
    };
    ASSERT_EQ(rig.sounds.heard().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(rig.sounds.heard()[i].id, expected[i].id);
        EXPECT_NEAR(rig.sounds.heard()[i].atMs, expected[i].atMs, 1);
    }
    EXPECT_FALSE(rig.splash->visible());
    EXPECT_EQ(rig.splash->numChildren(), 0);
    EXPECT_FALSE(rig.intro->visible());
    EXPECT_TRUE(rig.history.entries().size() == 1 && rig.history.entries()[0].path() == HOME);
}

} // namespace
} // namespace app
