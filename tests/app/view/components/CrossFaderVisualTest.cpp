/*
 * Checks the fade between two frames by running the same typed tests on the GPU and the native
 * display layer. showFrame1, showFrame2 and toggle change the target at once and start a fade on
 * the rig's clock; ticking the clock moves progress between 0 for frame 1 and 1 for frame 2, and
 * progress sets both alphas. Expected values in mid-fade are computed with the engine's default
 * ease and not written out. The last tests cover the button around the visual, which passes fades
 * on to it and reports taps.
 */
#include "ComponentsRig.h"

#include "app/view/components/CrossFaderButton.h"
#include "app/view/components/CrossFaderVisual.h"
#include "app/view/surface/components/CrossFaderButton.h"
#include "app/view/surface/components/CrossFaderVisual.h"
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <memory>

namespace components {
namespace {

using components::testkit::box;
using components::testkit::ComponentsRig;

// How far a fade of the engine's default ease has got, from `from` to `to`, at fraction t.
double faded(double from, double to, double t) {
    // `from` may be greater than `to`: from 0.5 to 0, the eased share of 0.5 is taken off.
    return from + (to - from) * tween::DEFAULT_EASE(t);
}

template <typename Layer> class CrossFaderVisualOnBothLayers : public ::testing::Test {
protected:
    using Visual = BasicCrossFaderVisual<Layer>;

    CrossFaderVisualOnBothLayers()
        : frame1(box(Layer{})), frame2(box(Layer{})),
          visual(std::make_shared<Visual>(rig.tweens(), frame1, frame2)) {}

    // A frame at alpha 0 must be invisible as well, not merely transparent, and a frame with any
    // alpha above 0 must be visible.
    void expectShown(double alpha1, double alpha2) {
        EXPECT_NEAR(frame1->alpha(), alpha1, 1e-9);
        EXPECT_NEAR(frame2->alpha(), alpha2, 1e-9);
        EXPECT_EQ(frame1->visible(), alpha1 != 0);
        EXPECT_EQ(frame2->visible(), alpha2 != 0);
    }
    // Whether frame 1 lies over frame 2.
    bool isFrame1OnTop() const {
        // Children are drawn in index order, so the higher index lies on top.
        return visual->getChildIndex(*frame1) > visual->getChildIndex(*frame2);
    }

    // The order of these members is needed: they are initialised in it, and the visual takes the
    // rig's tweens and both frames. On the way out the visual goes first, while the tweens it used
    // still exist.
    ComponentsRig rig;
    typename Visual::ObjectPtr frame1;
    typename Visual::ObjectPtr frame2;
    std::shared_ptr<Visual> visual;
};

using Layers = ::testing::Types<GpuLayer, NativeLayer>;
TYPED_TEST_SUITE(CrossFaderVisualOnBothLayers, Layers);

TYPED_TEST(CrossFaderVisualOnBothLayers, StartsOnFrame1WithFrame2HiddenBelowIt) {
    // The fixture is a base class that depends on the type parameter, so its members are found
    // only through `this->`.
    EXPECT_EQ(this->visual->numChildren(), 2);
    EXPECT_TRUE(this->isFrame1OnTop());
    EXPECT_TRUE(this->visual->isShowingFrame1());
    EXPECT_EQ(this->visual->progress(), 0.0);
    this->expectShown(1, 0);
}

TYPED_TEST(CrossFaderVisualOnBothLayers, ShowsBothFramesByProgressAndIgnoresValuesOutsideIt) {
    struct Case {
        double set;
        double progress, alpha1, alpha2;
    };
    // Each case starts where the one before left off.
    constexpr Case CASES[] = {{0.5, 0.5, 0.5, 0.5}, {1.5, 0.5, 0.5, 0.5}, {1, 1, 0, 1},
                              {-0.1, 1, 0, 1},      {0, 0, 1, 0},         {0.25, 0.25, 0.75, 0.25}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.set);
        // A value outside 0 to 1 is dropped and not clamped: 1.5 after 0.5 leaves 0.5 where
        // clamping would give 1, and -0.1 after 1 leaves 1.
        this->visual->setProgress(c.set);
        EXPECT_EQ(this->visual->progress(), c.progress);
        this->expectShown(c.alpha1, c.alpha2);
    }
}

TYPED_TEST(CrossFaderVisualOnBothLayers, FadesToFrame2OverItsTimeWithTheTargetChangedAtOnce) {
    this->visual->showFrame2(1.0);
    EXPECT_TRUE(this->visual->isShowingFrame2());
    EXPECT_FALSE(this->isFrame1OnTop()); // the incoming frame fades in over the other
    this->rig.tickSeconds(0.25);
    EXPECT_NEAR(this->visual->progress(), faded(0, 1, 0.25), 1e-9);
    this->rig.tickSeconds(0.5);
    EXPECT_NEAR(this->visual->progress(), faded(0, 1, 0.75), 1e-9);
    this->expectShown(1 - faded(0, 1, 0.75), faded(0, 1, 0.75));
    this->rig.tickSeconds(0.25);
    // Compared exactly, because the fade has to land on 1 itself: a remainder would leave frame 1
    // with some alpha and so still visible.
    EXPECT_EQ(this->visual->progress(), 1.0);
    this->expectShown(0, 1);
}

TYPED_TEST(CrossFaderVisualOnBothLayers, ASecondToggleFadesBackFromWhereTheFirstHadGot) {
    this->visual->toggle(1.0);
    this->rig.tickSeconds(0.5);
    const double reached = this->visual->progress();
    this->visual->toggle(1.0);
    EXPECT_TRUE(this->visual->isShowingFrame1());
    EXPECT_TRUE(this->isFrame1OnTop());
    this->rig.tickSeconds(0.5);
    // The way back takes the full second from the value reached, however short the distance, so
    // half a second in it is at the ease's halfway value between `reached` and 0.
    EXPECT_NEAR(this->visual->progress(), faded(reached, 0, 0.5), 1e-9);
    this->rig.tickSeconds(0.5);
    EXPECT_EQ(this->visual->progress(), 0.0);
    this->expectShown(1, 0);
    this->rig.tickSeconds(1.0); // the first fade is over for good
    EXPECT_EQ(this->visual->progress(), 0.0);
}

TYPED_TEST(CrossFaderVisualOnBothLayers, SwitchesAtOnceWithNoTimeAndStopsARunningFade) {
    this->visual->showFrame2(1.0);
    this->rig.tickSeconds(0.5);
    this->visual->showFrame1(0);
    // Checked before the clock moves: with a time of 0 the switch is done within the call. The
    // later tick then goes past the end of the first fade, which would have pulled progress to 1
    // had it still been running.
    EXPECT_EQ(this->visual->progress(), 0.0);
    this->expectShown(1, 0);
    this->rig.tickSeconds(1.0);
    EXPECT_EQ(this->visual->progress(), 0.0);
}

TYPED_TEST(CrossFaderVisualOnBothLayers, EndsAFadeQuietlyWhenDroppedHalfWay) {
    this->visual->showFrame2(1.0);
    this->rig.tickSeconds(0.5);
    // The fixture holds the only reference to the visual but keeps the frames too, so frame 2 can
    // still be read after the visual is gone.
    this->visual.reset();
    this->rig.tickSeconds(1.0);
    EXPECT_LT(this->frame2->alpha(), 1.0); // nothing moved it after the visual went
}

template <typename Layer> class CrossFaderButtonOnBothLayers : public ::testing::Test {};
TYPED_TEST_SUITE(CrossFaderButtonOnBothLayers, Layers);

TYPED_TEST(CrossFaderButtonOnBothLayers, PassesItsFadesOnWithOneSecondUnlessTold) {
    ComponentsRig rig;
    auto button = std::make_shared<BasicCrossFaderButton<TypeParam>>(
        rig.gestures, rig.tweens(), box(TypeParam{}), box(TypeParam{}));
    // The visual is the button's single child; the two frames are children of the visual.
    EXPECT_EQ(button->numChildren(), 1);
    const auto& fader = *button->fader();
    button->toggle();
    EXPECT_TRUE(fader.isShowingFrame2());
    // toggle() was given no time, so half a second is half of the default one second.
    rig.tickSeconds(0.5);
    EXPECT_NEAR(fader.progress(), faded(0, 1, 0.5), 1e-9);
    rig.tickSeconds(0.5);
    EXPECT_EQ(fader.progress(), 1.0);
    button->toggle(0.2);
    EXPECT_TRUE(fader.isShowingFrame1());
    rig.tickSeconds(0.2);
    EXPECT_EQ(fader.progress(), 0.0);
    button->showFrame2(0);
    EXPECT_EQ(fader.progress(), 1.0);
}

TEST(CrossFaderButton, TriggersOnATapAndLeavesItsLookToItsOwner) {
    ComponentsRig rig;
    auto button = std::make_shared<surface::CrossFaderButton>(
        rig.gestures, rig.tweens(), box(NativeLayer{}), box(NativeLayer{}));
    rig.addToStage(button);
    int triggers = 0;
    button->onTrigger().add(signals::ListenerKey(&triggers, 0),
                            [&](surface::SuperSimpleButton&) { ++triggers; });
    rig.tap(50, 50);
    EXPECT_EQ(triggers, 1);
    // The tap reaches the listener but starts no fade: switching the frames is left to whoever
    // listens.
    EXPECT_TRUE(button->fader()->isShowingFrame1());
}

} // namespace
} // namespace components
