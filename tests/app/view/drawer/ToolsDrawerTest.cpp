/*
 * Drives the tools drawer through whole visits on a simulated clock and checks where its two
 * drawers stand, what they report and when a transition completes. Most tests enter, run 6 s to
 * get past the first visit's choreography, and then try a later entry, a leave or a tap at a
 * chosen moment. The rig gathers statuses and x values as they are dispatched, and takeStatuses
 * hands them over and empties the store, so tests call it first to drop what the setup caused. Two
 * tests at the end of their groups use the bare view without a mediator.
 */
#include "app/view/drawer/ToolsDrawer.h"

#include "app/view/components/CrossFaderVisual.h"
#include "app/view/drawer/scrollers/BrushScroller.h"
#include "platform/controls/ScrollContainer.h"
#include "tests/app/view/drawer/ToolsDrawerRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace app {
namespace {

using Events = std::vector<std::string>;

// Setup only checks that the rig is ready; the view and mediator are already made by the rig's
// constructor, and no visit has begun.
class ToolsDrawerTest : public ::testing::Test {
protected:
    void SetUp() override { DRAWER_REQUIRE_RIG(rig); }

    // Runs the clock in steps of 50 ms, noting each event of `events` (the statuses, the brush
    // colours, the state of the drawers) with the time at which it shows.
    Events watch(double seconds) {
        // The listeners below capture this local list by reference, so they must be removed before
        // the method returns.
        Events events;
        std::string lastState = state();
        auto stamp = [&](const std::string& what) {
            // Times count from `start`, which the test sets just before entering, and are rounded
            // to the nearest twentieth of a second to hide floating-point drift: 2.549 * 20 =
            // 50.98 rounds to 51, which prints as 2.55.
            const double t = (rig.clock.now() - start) / 1000.0;
            char at[16];
            std::snprintf(at, sizeof at, "%.2f ", std::round(t * 20) / 20);
            events.push_back(at + what);
        };
        rig.lowerDrawerTransition.add({this, 1}, [&](const std::string& s) { stamp(s); });
        rig.brushSelectionChanged.add({this, 1}, [&](uint32_t c) {
            // Eight hex digits and the closing null.
            char hex[9];
            std::snprintf(hex, sizeof hex, "%08X", c);
            stamp(std::string("brush ") + hex);
        });
        // Taken before the first tick, so a transition that completed before the watch began is
        // not noted.
        bool wasIn = rig.isIn;
        // Twenty steps a second: 6.5 s gives 130 ticks. Rounding keeps a product just below a
        // whole number from losing a step.
        for (int i = 0; i < int(std::lround(seconds * 20)); ++i) {
            // Signals stamp themselves during the tick, and the completion and the state are
            // compared after it. Events of one tick therefore come out in that order, and several
            // state changes within a tick show as one.
            rig.tickSeconds(0.05);
            if (rig.isIn != wasIn) {
                wasIn = rig.isIn;
                stamp("transition in complete");
            }
            if (const std::string now = state(); now != lastState) {
                lastState = now;
                stamp(now);
            }
        }
        rig.lowerDrawerTransition.remove({this, 1});
        rig.brushSelectionChanged.remove({this, 1});
        return events;
    }
    // What the choreography changes, in a word each.
    std::string state() const {
        const auto& lower = *rig.view->lowerDrawer();
        const auto& top = *rig.view->topDrawer();
        const auto& brushes = *lower.brushScroller();
        std::string s;
        // "in" needs both drawers at their closed, slid-in places. "out" therefore covers two
        // cases: slid off to the right, and a lower drawer that is opening, open or closing.
        s += lower.drawerX() == LowerDrawer::CLOSED_X && top.x() == 0 ? "in" : "out";
        s += lower.touchable() && top.touchable() ? " touchable" : " held";
        s += top.list()->touchable() ? " categories" : " no-categories";
        s += " highlight=" + top.selectedId();
        // Exact comparisons: a list anywhere between its two ends adds no word.
        s += brushes.verticalScrollPosition() == 0 ? " brushes-top" : "";
        s += brushes.verticalScrollPosition() == brushes.maxVerticalScrollPosition()
                 ? " brushes-end"
                 : "";
        return s;
    }

    testkit::ToolsDrawerRig rig;
    // Clock time in milliseconds from which `watch` counts.
    double start = 0;
};

TEST_F(ToolsDrawerTest, WaitsAtItsSlidesStartUntilTheFirstVisit) {
    EXPECT_FALSE(rig.view->visible());
    // The view sits on the stage's right edge, so the drawers' negative x values bring them into
    // sight and 420 or 500 puts them beyond it.
    EXPECT_DOUBLE_EQ(rig.view->x(), testkit::DrawerRig::STAGE_WIDTH);
    EXPECT_DOUBLE_EQ(rig.lower().drawerX(), -80 + 500);
    EXPECT_DOUBLE_EQ(rig.top().x(), 500);
    // The lower drawer is the first child, so it is drawn beneath the top one.
    EXPECT_EQ(rig.view->getChildIndex(rig.lower()), 0);
    EXPECT_EQ(rig.view->getChildIndex(rig.top()), 1);
    EXPECT_NE(rig.mediators.mediatorOrNull(rig.lower()), nullptr);
    EXPECT_NE(rig.mediators.mediatorOrNull(rig.top()), nullptr);
}

TEST_F(ToolsDrawerTest, TheFirstVisitPlaysTheChoreographyAndCompletesAfterIt) {
    start = rig.clock.now();
    rig.enter();
    EXPECT_TRUE(rig.view->visible());
    EXPECT_EQ(state(), "out held no-categories highlight= brushes-top");
    // The opening is asked for at 2.55, waits 0.3 s, moves from 2.85 and ends at 3.55. A close
    // reports CLOSE_COMPLETE twice, when it begins at 5.30 and when it ends at 5.80. The
    // transition completes and touch returns at the first of these, while the drawer is still
    // moving.
    const Events expected = {
        "0.50 in held no-categories highlight= brushes-top",
        "1.75 in held categories highlight= brushes-end",
        "2.00 in held categories highlight=BRUSH brushes-end",
        "2.55 OPEN",
        "2.85 out held categories highlight=BRUSH brushes-end",
        "3.30 out held categories highlight=BRUSH",
        "3.55 OPEN_COMPLETE",
        "4.30 brush FFF19157",
        "4.30 out held categories highlight=BRUSH brushes-top",
        "5.30 CLOSE_COMPLETE",
        "5.30 transition in complete",
        "5.30 out touchable categories highlight=BRUSH brushes-top",
        "5.80 CLOSE_COMPLETE",
        "5.80 in touchable categories highlight=BRUSH brushes-top",
    };
    EXPECT_EQ(watch(6.5), expected);
    // OPEN, OPEN_COMPLETE and the two CLOSE_COMPLETE, with no further report in the time left
    // after 5.80.
    EXPECT_EQ(rig.takeStatuses().size(), 4u);
    EXPECT_FALSE(rig.lower().isOpen());
}

TEST_F(ToolsDrawerTest, ALaterVisitCompletesAtOnceAndOnlySlidesIn) {
    rig.enter();
    rig.run(6.0);
    rig.leave();
    rig.run(1.0);
    ASSERT_TRUE(rig.isOut);
    EXPECT_FALSE(rig.view->visible());
    EXPECT_DOUBLE_EQ(rig.lower().drawerX(), 420);
    rig.takeStatuses();

    rig.enter();
    // Checked without a tick: on a later visit the callback runs inside the call to enter, before
    // the slide has moved.
    EXPECT_TRUE(rig.isIn);
    rig.run(0.45);
    // The pair of checks fixes the slide's length: unfinished at 0.45 s, in place at 0.5 s.
    EXPECT_NE(rig.lower().drawerX(), -80);
    rig.run(0.05);
    EXPECT_DOUBLE_EQ(rig.lower().drawerX(), -80);
    EXPECT_DOUBLE_EQ(rig.top().x(), 0);
    rig.run(5.0);
    // Five more seconds would hold most of the choreography, so an empty list shows that it is not
    // played again.
    EXPECT_TRUE(rig.takeStatuses().empty());
    EXPECT_TRUE(rig.lower().touchable());
}

// The handle follows LowerDrawerSetX: it must see the drawer slide on every visit.
TEST_F(ToolsDrawerTest, AHandleTapEarlyInAVisitWaitsForTheSlideAndTheSlidesGoOnWorking) {
    rig.enter();
    rig.run(6.0);
    rig.leave();
    rig.run(1.0);
    rig.takeStatuses();
    rig.enter();
    rig.run(0.1);
    rig.drawerHandleClick.dispatch();
    // OPEN is reported at the tap, although the drawer first finishes its slide at 0.5 s and needs
    // another second to reach -360.
    EXPECT_EQ(rig.takeStatuses(), (std::vector<std::string>{"OPEN"}));
    rig.run(0.4);
    EXPECT_DOUBLE_EQ(rig.lower().drawerX(), -80);
    rig.run(1.0);
    EXPECT_DOUBLE_EQ(rig.lower().drawerX(), -360);
    EXPECT_EQ(rig.takeStatuses(), (std::vector<std::string>{"OPEN_COMPLETE"}));

    rig.leave();
    // Leaving with the drawer open takes about 1.25 s: a short wait, 0.5 s to close and 0.5 s to
    // slide out.
    rig.run(1.3);
    ASSERT_TRUE(rig.isOut);
    EXPECT_DOUBLE_EQ(rig.lower().drawerX(), 420);
    EXPECT_DOUBLE_EQ(rig.top().x(), 500);
    rig.xs.clear();
    rig.enter();
    rig.run(0.5);
    EXPECT_DOUBLE_EQ(rig.lower().drawerX(), -80);
    // Cleared before entering, so these values come from this slide alone. A slide that reported
    // only its end would give far fewer.
    EXPECT_GE(rig.xs.size(), 9u);
}

TEST_F(ToolsDrawerTest, LeavingWithTheDrawerOpenClosesItThenSlidesOut) {
    rig.enter();
    rig.run(6.0);
    rig.drawerHandleClick.dispatch();
    rig.run(1.0);
    rig.takeStatuses();
    std::vector<double> topXAtStatus;
    // Notes where the top drawer stands at the moment of each report, which a check made after the
    // run could not tell.
    rig.lowerDrawerTransition.add(
        {this, 2}, [&](const std::string&) { topXAtStatus.push_back(rig.top().x()); });
    rig.leave();
    rig.run(0.2);
    // The close begins between 0.2 and 0.25 s after leaving. The tests below place their taps just
    // before or just after that moment.
    EXPECT_TRUE(rig.takeStatuses().empty());
    rig.run(0.05);
    EXPECT_EQ(rig.takeStatuses(), (std::vector<std::string>{"CLOSE_COMPLETE"}));
    rig.run(0.5);
    EXPECT_EQ(rig.takeStatuses(), (std::vector<std::string>{"CLOSE_COMPLETE"}));
    // Both reports came before the drawers began to slide out.
    EXPECT_EQ(topXAtStatus, (std::vector<double>{0, 0}));
    EXPECT_FALSE(rig.isOut);
    EXPECT_TRUE(rig.view->visible());
    rig.run(0.5);
    EXPECT_TRUE(rig.isOut);
    EXPECT_DOUBLE_EQ(rig.lower().drawerX(), 420);
    EXPECT_DOUBLE_EQ(rig.top().x(), 500);
    EXPECT_FALSE(rig.view->visible());
}

// The opening waits 0.3 s before it moves; the outro's close must still come to its end.
TEST_F(ToolsDrawerTest, LeavingWhileTheDrawerWaitsToOpenStillCompletes) {
    rig.enter();
    rig.run(6.0);
    rig.leave();
    rig.run(0.2);
    // At 0.2 s the tap comes just ahead of the outro's close, which then meets a drawer that is
    // asked to open but has not moved.
    rig.drawerHandleClick.dispatch();
    rig.run(2.0);
    EXPECT_TRUE(rig.isOut);
    EXPECT_FALSE(rig.lower().isOpen());
    EXPECT_EQ(rig.takeStatuses().back(), "CLOSE_COMPLETE");
}

// A category tapped on the open drawer starts a silent close; leaving then must still close it
// for good, report the close and complete.
TEST_F(ToolsDrawerTest, LeavingDuringASilentCloseEndsShutAndCompletes) {
    rig.enter();
    rig.run(6.0);
    rig.drawerHandleClick.dispatch();
    rig.run(1.0);
    rig.takeStatuses();
    rig.leave();
    rig.run(0.2);
    // Dispatched just before the outro's own close begins, so the two closes overlap.
    rig.topDrawerSelectionChanged.dispatch("BUCKET");
    rig.run(2.0);
    EXPECT_TRUE(rig.isOut);
    EXPECT_FALSE(rig.lower().isOpen());
    EXPECT_EQ(rig.lower().activeScroller(), rig.lower().bucketScroller());
    // Exactly the outro's two reports: the silent close adds none, and no OPEN follows the change
    // of list.
    EXPECT_EQ(rig.takeStatuses(), (std::vector<std::string>{"CLOSE_COMPLETE", "CLOSE_COMPLETE"}));
}

// A category tapped while the outro closes the drawer must not open it again: the outro waits
// for that close.
TEST_F(ToolsDrawerTest, ACategoryTappedWhileLeavingClosesTheDrawerKeepsItShutAndCompletes) {
    rig.enter();
    rig.run(6.0);
    rig.drawerHandleClick.dispatch();
    rig.run(1.0);
    rig.leave();
    rig.run(0.3);
    // At 0.3 s the outro's close is already under way, unlike in the test above, where the
    // category comes first.
    rig.topDrawerSelectionChanged.dispatch("BUCKET");
    rig.run(2.0);
    EXPECT_TRUE(rig.isOut);
    EXPECT_FALSE(rig.lower().isOpen());
    EXPECT_DOUBLE_EQ(rig.lower().drawerX(), 420);
}

// Without its drawers built (no mediators made them), the first visit still completes.
TEST(ToolsDrawerUnbuilt, TheFirstVisitCompletesEvenWithoutItsDrawersBuilt) {
    testkit::DrawerRig rig;
    DRAWER_REQUIRE_RIG(rig);
    auto view = std::make_shared<ToolsDrawer>(rig.gestures, rig.clock);
    rig.stage().addChild(view);
    view->init(rig.resolution.getAdjustedStageArea("right", "top"));
    bool isIn = false;
    view->intro([&] { isIn = true; });
    // No tick is run: with nothing to play, intro must call back before it returns, and must leave
    // the lower drawer touchable.
    EXPECT_TRUE(isIn);
    EXPECT_TRUE(view->lowerDrawer()->touchable());
}

TEST_F(ToolsDrawerTest, TheThemeFollowsTheCharacterWhileTheDrawerIsShown) {
    rig.characters.selectCharacter("tibbet");
    rig.enter();
    EXPECT_TRUE(rig.top().bg()->isShowingFrame2());
    // On entry the theme is set at once, with no fade. A change while the drawer is shown fades:
    // progress is still 1 right after the selection and 0 by 0.3 s.
    EXPECT_DOUBLE_EQ(rig.top().bg()->progress(), 1);
    EXPECT_DOUBLE_EQ(rig.lower().bg()->progress(), 1);
    EXPECT_EQ(rig.top().listedIds()[2], "STICKERS_TIBBET");
    rig.run(6.0);
    rig.characters.selectCharacter("mossa");
    EXPECT_DOUBLE_EQ(rig.top().bg()->progress(), 1);
    rig.run(0.3);
    EXPECT_DOUBLE_EQ(rig.top().bg()->progress(), 0);
    EXPECT_DOUBLE_EQ(rig.lower().bg()->progress(), 0);
    rig.leave();
    // Once leaving has begun the character is no longer followed, so the first frame stays.
    rig.characters.selectCharacter("tibbet");
    rig.run(0.5);
    EXPECT_TRUE(rig.top().bg()->isShowingFrame1());
}

TEST_F(ToolsDrawerTest, TheMediatorsListenersGoWithIt) {
    rig.enter();
    rig.mediator->destroy();
    // Reset after destroy, since the rig's destructor destroys a mediator that it still holds.
    rig.mediator.reset();
    rig.characters.selectCharacter("tibbet");
    EXPECT_TRUE(rig.top().bg()->isShowingFrame1());
    EXPECT_EQ(rig.characterSelectionChanged.numListeners(), 0u);
}

TEST_F(ToolsDrawerTest, AViewThatOutlivesItsMediatorCallsNothingBackWhenItsSlideEnds) {
    rig.enter();
    rig.run(6.0);
    rig.leave();
    rig.run(0.3);
    rig.mediator->destroy();
    rig.mediator.reset();
    rig.run(1.0);
    // The view finishes its slide to 420 by itself, but the callback that would set isOut is not
    // run.
    EXPECT_FALSE(rig.isOut);
    EXPECT_DOUBLE_EQ(rig.lower().drawerX(), 420);
}

// The slide, unmediated: leaving at any moment of a visit's first half second completes.
TEST(ToolsDrawerSlide, AnOutroCompletesFromAnyPointOfTheSlideIncludingItsStart) {
    testkit::DrawerRig rig;
    DRAWER_REQUIRE_RIG(rig);
    auto view = std::make_shared<ToolsDrawer>(rig.gestures, rig.clock);
    rig.stage().addChild(view);
    view->init(rig.resolution.getAdjustedStageArea("right", "top"));
    bool isOut = false;
    view->outro([&] { isOut = true; });
    EXPECT_TRUE(isOut) << "before any visit";
    // The same view is used throughout, so each pass starts from the place where the last outro
    // left it. At 0.0 the outro comes before the slide has moved; at 0.5 and 0.7 the slide has
    // ended.
    for (const double leaveAt : {0.0, 0.1, 0.3, 0.5, 0.7}) {
        SCOPED_TRACE(leaveAt);
        view->intro();
        rig.run(leaveAt);
        isOut = false;
        view->outro([&] { isOut = true; });
        rig.run(0.5);
        EXPECT_TRUE(isOut);
        EXPECT_DOUBLE_EQ(view->lowerDrawer()->drawerX(), 420);
    }
}

} // namespace
} // namespace app
