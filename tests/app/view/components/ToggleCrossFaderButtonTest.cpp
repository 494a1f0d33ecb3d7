/*
 * Checks a button with two skins and a selected state: who changes the selection, how long the
 * skins take to fade, and the sideways bob that selecting can start. A tap changes the selection
 * only with auto-toggle on, and does so before the listeners run; otherwise the owner calls
 * setSelected. Fade and bob run independently on the rig's clock, so a test moves the time by hand
 * and reads the fader's progress and the button's x.
 */
#include "ComponentsRig.h"

#include "app/view/components/ToggleCrossFaderButton.h"
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace components {
namespace {

using components::testkit::box;
using components::testkit::ComponentsRig;

// Not zero, so a bob measured from the button's own place can be told from one that sets x
// outright.
constexpr double START_X = 200;

struct ToggleCrossFaderButtonTest : ::testing::Test {
    std::shared_ptr<ToggleCrossFaderButton> make(bool autoToggle) {
        auto b = std::make_shared<ToggleCrossFaderButton>(
            rig.gestures, rig.tweens(), box(GpuLayer{}), box(GpuLayer{}), autoToggle);
        b->setPosition(START_X, 0);
        rig.addToStage(b);
        // What the listeners see when the trigger reaches them.
        b->onTrigger().add(signals::ListenerKey(this, 0),
                           [this, raw = b.get()](SuperSimpleButton& t) {
                               // The listener is stored in the button's own signal, so it holds a
                               // raw pointer. A shared_ptr here would make the button own itself,
                               // and it would never be destroyed.
                               EXPECT_EQ(&t, raw);
                               seenSelected.push_back(raw->selected());
                           });
        return b;
    }
    double progress(const ToggleCrossFaderButton& b) const { return b.fader()->progress(); }

    ComponentsRig rig;
    std::vector<bool> seenSelected;
};

TEST_F(ToggleCrossFaderButtonTest, TogglesOnATapBeforeItsListenersRunAndDoesNotBob) {
    auto button = make(true);
    EXPECT_FALSE(button->selected());
    rig.tap(START_X + 50, 50);
    EXPECT_EQ(seenSelected, std::vector<bool>{true});
    // The default switch takes 0.3 s, so 0.15 s is half of it and the second such tick ends it.
    rig.tickSeconds(0.15);
    EXPECT_NEAR(progress(*button), tween::DEFAULT_EASE(0.5), 1e-9);
    EXPECT_EQ(button->x(), START_X);
    rig.tickSeconds(0.15);
    EXPECT_EQ(progress(*button), 1.0);
    rig.tap(START_X + 50, 50);
    EXPECT_EQ(seenSelected, (std::vector<bool>{true, false}));
}

TEST_F(ToggleCrossFaderButtonTest, LeavesTheSelectionToItsOwnerWithoutAutoToggle) {
    auto button = make(false);
    rig.tap(START_X + 50, 50);
    // The listener still ran, and it saw the old state: without auto-toggle the tap changes
    // neither the selection nor, in the second that follows, the skin.
    EXPECT_EQ(seenSelected, std::vector<bool>{false});
    rig.tickSeconds(1.0);
    EXPECT_EQ(progress(*button), 0.0);
    EXPECT_EQ(button->x(), START_X);
    button->setEnabled(false);
    rig.tap(START_X + 50, 50);
    EXPECT_EQ(seenSelected.size(), 1u);
}

TEST_F(ToggleCrossFaderButtonTest, SelectingAtOnceShowsTheSelectedSkinAndStillBobs) {
    auto button = make(false);
    // A switch time of 0 applies to the skins alone; the bob keeps its own times and starts from
    // here.
    button->setSelected(true, 0);
    EXPECT_TRUE(button->selected());
    EXPECT_EQ(progress(*button), 1.0);
    // Out by the strength over 0.25 s easing in, back over 0.15 s with an overshoot.
    rig.tickSeconds(0.125);
    // quadIn(0.5) is 0.25, so x stands at 225 half way through the time out.
    EXPECT_NEAR(button->x(), START_X + 100 * tween::Ease::quadIn(0.5), 1e-9);
    rig.tickSeconds(0.125);
    EXPECT_NEAR(button->x(), START_X + 100, 1e-9);
    rig.tickSeconds(0.075);
    // Half of the 0.15 s back. backOut is already above 1 at this point, so more than the full 100
    // is taken off and x drops below the start.
    EXPECT_NEAR(button->x(), START_X + 100 - 100 * tween::Ease::backOut(0.5), 1e-9);
    EXPECT_LT(button->x(), START_X); // the overshoot
    rig.tickSeconds(0.075);
    EXPECT_NEAR(button->x(), START_X, 1e-9);
}

TEST_F(ToggleCrossFaderButtonTest, BobsAgainFromItsStartWhenSelectedAgainMidBob) {
    auto button = make(false);
    button->bobStrength = 40;
    button->setSelected(true, 0);
    rig.tickSeconds(0.3); // into the way back
    // 0.3 s is the 0.25 s out and 0.05 s of the way back, so x is off its start here. The new bob
    // must first put it back: one that began from the current x would return to that place and
    // leave the button shifted.
    button->setSelected(true, 0);
    EXPECT_NEAR(button->x(), START_X, 1e-9);
    rig.tickSeconds(0.25);
    EXPECT_NEAR(button->x(), START_X + 40, 1e-9);
    rig.tickSeconds(1.0);
    EXPECT_NEAR(button->x(), START_X, 1e-9);
}

TEST_F(ToggleCrossFaderButtonTest, BobsOnlyOnSelectionAndOnlyWhenAsked) {
    auto button = make(false);
    button->setSelected(true, 0);
    rig.tickSeconds(1.0);
    button->setSelected(false, 0.3);
    EXPECT_FALSE(button->selected());
    // This is half of the time out, when a bob would have x at 225; an unchanged x means that none
    // was started.
    rig.tickSeconds(0.125);
    EXPECT_EQ(button->x(), START_X);
    button->bobOnSelect = false;
    button->setSelected(true, 0);
    rig.tickSeconds(0.125);
    EXPECT_EQ(button->x(), START_X);
}

TEST_F(ToggleCrossFaderButtonTest, SelectedFollowsTheDefaultSwitchTime) {
    auto button = make(false);
    button->setDefaultSwitchTime(0.5);
    button->setSelected(true);
    // setSelected was given no time, so it took the 0.5 s set before, and 0.25 s is half of that.
    rig.tickSeconds(0.25);
    EXPECT_NEAR(progress(*button), tween::DEFAULT_EASE(0.5), 1e-9);
    rig.tickSeconds(0.25);
    EXPECT_EQ(progress(*button), 1.0);
}

TEST_F(ToggleCrossFaderButtonTest, DroppedMidBobLeavesNothingRunning) {
    auto button = make(false);
    button->setSelected(true, 0);
    rig.tickSeconds(0.1);
    button->removeFromParent();
    std::weak_ptr<ToggleCrossFaderButton> watch = button;
    button.reset();
    // Leaving the stage and resetting the handle were enough, so the running bob does not own the
    // button.
    EXPECT_TRUE(watch.expired());
    rig.tickSeconds(1.0); // the sanitizer build catches a step that still reaches the button
}

} // namespace
} // namespace components
