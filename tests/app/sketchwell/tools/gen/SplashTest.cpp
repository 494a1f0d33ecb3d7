/*
 * Checks a splash: four clips under one tint, each turned to an angle, whose frames are stepped by
 * tweens until the splash leaves its parent and reports its disposal. Time moves only when a test
 * advances the fixture's tweens, so the middle and the end of a run can be looked at separately.
 * The cases cover the fresh state, a whole run, and a splash released before time moves.
 */
#include "app/sketchwell/tools/gen/Splash.h"

#include "framework/math/Rnd.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace app {
namespace {

class SplashTest : public ::testing::Test {
protected:
    // Seeded before each test, so that random values repeat from run to run.
    void SetUp() override { framework::Rnd::seed(7); }

    std::shared_ptr<clips::MovieClip> part(const Splash& splash, int i) const {
        return splash.getClipByName(Splash01FC::PART_NAMES[std::size_t(i)]);
    }

    tween::Tweens tweens;
};

TEST_F(SplashTest, IsTintedAndTurnsEachPartToAnAngleStoppedOnItsFirstFrame) {
    const auto splash = Splash::create(tweens, 0x123456);
    EXPECT_EQ(splash->colorTransform(), native::ColorTransform::tint(0x123456));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto p = part(*splash, i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->currentFrame(), 1);
        EXPECT_FALSE(p->isPlaying());
        EXPECT_GE(p->rotation(), 0.0);
        EXPECT_LT(p->rotation(), 360.0);
    }
}

TEST_F(SplashTest, StepsEveryPartToTheFirstPartsLastFrameThenLeavesAndReportsOnce) {
    const auto splash = Splash::create(tweens, 0xFF0000);
    native::Sprite parent;
    parent.addChild(splash);
    int disposals = 0;
    splash->onDispose().add(signals::ListenerKey(this, 1), [&] { ++disposals; });
    // Frames at 24 a second give seconds, while advance() below is fed milliseconds, hence the
    // factor 1000.
    const double seconds = double(Splash01FC::PART_FRAMES[0]) / 24;
    ASSERT_DOUBLE_EQ(splash->duration(), seconds);

    tweens.advance(seconds * 1000 / 2);
    EXPECT_GT(part(*splash, 0)->currentFrame(), 1);
    EXPECT_LT(part(*splash, 0)->currentFrame(), Splash01FC::PART_FRAMES[0]);
    EXPECT_EQ(disposals, 0);

    tweens.advance(seconds * 1000 / 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(part(*splash, i)->currentFrame(), Splash01FC::PART_FRAMES[std::size_t(i)]) << i;
    }
    EXPECT_EQ(disposals, 1);
    EXPECT_EQ(splash->parent(), nullptr);
    EXPECT_TRUE(splash->isDisposed());

    // The end of the run has already disposed the splash; a second, explicit call must not report
    // again.
    splash->dispose();
    EXPECT_EQ(disposals, 1);
    EXPECT_EQ(splash->onDispose().numListeners(), 0u);
}

TEST_F(SplashTest, ASplashThatNobodyHoldsStopsQuietly) {
    bool reported = false;
    {
        // The test's only pointer ends with this block, so the advance below has no splash left to
        // finish.
        const auto splash = Splash::create(tweens, 0xFF0000);
        splash->onDispose().add(signals::ListenerKey(this, 1), [&] { reported = true; });
    }
    tweens.advance(1000);
    EXPECT_FALSE(reported);
}

} // namespace
} // namespace app
