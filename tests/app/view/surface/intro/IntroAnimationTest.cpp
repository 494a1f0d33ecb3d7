#include "app/assets/clips/characters/IntroAnimationFC.h"
#include "tests/app/view/surface/intro/BootRig.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using testkit::HOME;
using testkit::INTRO;
using testkit::TICK_MS;

class IntroAnimationTest : public ::testing::Test {
protected:
    void enter() {
        rig.navigator.request(INTRO);
        ASSERT_EQ(rig.current(), INTRO);
        enteredAt = rig.clock.now();
    }
    // Until a tick of the clip clock has run `ticks` times since entering.
    void runTicks(int ticks) { rig.run(enteredAt + ticks * TICK_MS + 0.5 - rig.clock.now()); }

    testkit::BootRig rig;
    IntroAnimation& view = *rig.intro;
    double enteredAt = 0;
};

TEST_F(IntroAnimationTest, IsBuiltHiddenAtTheCentreWithMossaWaitingAtTheRightEdge) {
    EXPECT_FALSE(view.visible());
    EXPECT_DOUBLE_EQ(view.x(), 960);
    EXPECT_DOUBLE_EQ(view.y(), 720);
    EXPECT_EQ(view.jug, &rig.pacer);
    // The visible area about the centre, border 2, ends on the screen's right edge.
    EXPECT_DOUBLE_EQ(view.area().x, -964);
    EXPECT_DOUBLE_EQ(view.area().width, 1924);
    ASSERT_NE(view.movie(), nullptr);
    ASSERT_NE(view.mossa(), nullptr);
    EXPECT_EQ(view.movie()->currentFrame(), 1);
    EXPECT_FALSE(view.movie()->isPlaying());
    EXPECT_EQ(view.mossa()->currentFrame(), 1);
    EXPECT_FALSE(view.mossa()->isPlaying());
    EXPECT_DOUBLE_EQ(view.mossa()->x(), 960);
    EXPECT_EQ(rig.pacer.numMovies(), 0);
}

TEST_F(IntroAnimationTest, StepsBothClipsAndSpeaksTheLineOnceOnTheClipsFrame107) {
    enter();
    EXPECT_TRUE(view.visible());
    EXPECT_TRUE(rig.navigator.isInTransition()); // the clip's end completes the transition
    EXPECT_TRUE(rig.pacer.contains(*view.movie()));
    EXPECT_TRUE(rig.pacer.contains(*view.mossa()));

    runTicks(105);
    EXPECT_EQ(view.movie()->currentFrame(), 106);
    EXPECT_EQ(view.mossa()->currentFrame(), 106);
    EXPECT_TRUE(rig.sounds.timesOf(SndId::R(29)).empty());
    runTicks(106);
    EXPECT_EQ(view.movie()->currentFrame(), IntroAnimationFC::VOICE_FRAME);
    ASSERT_EQ(rig.sounds.timesOf(SndId::R(29)).size(), 1u);
    EXPECT_NEAR(rig.sounds.timesOf(SndId::R(29))[0] - enteredAt, 106 * TICK_MS, 0.01);
    runTicks(IntroAnimationFC::TOTAL_FRAMES + 20);
    EXPECT_EQ(rig.sounds.timesOf(SndId::R(29)).size(), 1u);
}

TEST_F(IntroAnimationTest, TheClipsLastFrameCompletesTheTransitionAndRequestsHome) {
    enter();
    runTicks(IntroAnimationFC::TOTAL_FRAMES - 2);
    EXPECT_EQ(rig.current(), INTRO);
    runTicks(IntroAnimationFC::TOTAL_FRAMES - 1);
    EXPECT_EQ(rig.current(), HOME);
    EXPECT_NEAR(rig.changedAt(HOME) - enteredAt, (IntroAnimationFC::TOTAL_FRAMES - 1) * TICK_MS,
                0.5);
    EXPECT_FALSE(rig.navigator.isInTransition());
    // Left, the view is hidden and holds nothing; the clock holds no clip of it.
    EXPECT_FALSE(view.visible());
    EXPECT_EQ(view.movie(), nullptr);
    EXPECT_EQ(view.mossa(), nullptr);
    EXPECT_EQ(view.snd, nullptr);
    EXPECT_EQ(view.jug, nullptr);
    EXPECT_EQ(view.numChildren(), 0);
    EXPECT_EQ(rig.pacer.numMovies(), 0);
}

TEST_F(IntroAnimationTest, NoStepBackEverLeadsToTheIntro) {
    enter();
    runTicks(IntroAnimationFC::TOTAL_FRAMES);
    ASSERT_EQ(rig.current(), HOME);
    for (const navigation::State& entry : rig.history.entries()) {
        EXPECT_NE(entry.path(), INTRO);
    }
    rig.history.back();
    EXPECT_EQ(rig.current(), HOME);
}

// Should anything still request the intro once it has run, it must not wait for a clip that is
// gone: it reports its end at once, and the app goes on home.
TEST_F(IntroAnimationTest, ADisposedIntroEnteredAgainEndsAtOnce) {
    enter();
    runTicks(IntroAnimationFC::TOTAL_FRAMES);
    ASSERT_EQ(rig.current(), HOME);
    rig.navigator.request(INTRO);
    rig.run(1);
    EXPECT_EQ(rig.current(), HOME);
    EXPECT_FALSE(rig.navigator.isInTransition());
}

TEST_F(IntroAnimationTest, TakesNoTouch) {
    enter();
    runTicks(50);
    EXPECT_FALSE(view.mouseEnabled());
    EXPECT_FALSE(view.mouseChildren());
    const native::DisplayObject* hit = rig.nativeStage->hitTarget(960, 1000);
    EXPECT_TRUE(hit == nullptr || hit == rig.nativeStage.get());
}

} // namespace
} // namespace app
