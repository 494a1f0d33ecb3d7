/*
 * Drives an unmediated lower drawer through simulated time and checks its layout, position, shown
 * list and journal of reports. A test asks for a movement, advances the rig's time, then compares
 * the drawer's x (-80 shut, -360 open) and what take() returns. Since take() empties the journal,
 * each check covers just the reports since the last one. The times follow from an opening that
 * takes 1.0 s, its wait included, and a closing that takes 0.5 s. Changes to those durations or to
 * the delayed closes move the checkpoints in many tests.
 */
#include "app/view/drawer/lower/LowerDrawer.h"

#include "app/view/components/CrossFaderVisual.h"
#include "app/view/components/ToggleCrossFaderButton.h"
#include "app/view/drawer/lower/ArrowBtn.h"
#include "app/view/drawer/lower/BgLayer.h"
#include "app/view/drawer/lower/Handles.h"
#include "app/view/drawer/scrollers/ArtScroller.h"
#include "app/view/drawer/scrollers/BrushScroller.h"
#include "app/view/drawer/scrollers/BucketScroller.h"
#include "app/view/drawer/scrollers/InteractiveScroller.h"
#include "app/view/drawer/scrollers/StickerScroller.h"
#include "tests/app/view/drawer/lower/LowerDrawerRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

using Reports = std::vector<std::string>;

class LowerDrawerTest : public ::testing::Test {
protected:
    // The rig's constructor returns early when it is not ready, leaving the drawer without its
    // init() and its listeners, so readiness is checked here before a test body touches the
    // drawer.
    void SetUp() override { DRAWER_REQUIRE_RIG(rig); }

    testkit::LowerDrawerRig rig;
    // Bound from the rig, so it must stay declared after it: members are initialised in
    // declaration order.
    LowerDrawer& drawer = *rig.drawer;
};

TEST_F(LowerDrawerTest, LaysItsPartsOutLeftOfItsOriginWithTheBrushListShown) {
    const double height = rig.resolution.getAdjustedStageArea("right", "top").height;
    // The four fixed parts checked below, at indexes 0 to 3, plus seven lists from index 4.
    ASSERT_EQ(drawer.numChildren(), 11);
    EXPECT_NE(dynamic_cast<lower::Handles*>(drawer.getChildAt(0).get()), nullptr);
    EXPECT_EQ(drawer.getChildAt(1), drawer.bg());
    EXPECT_EQ(drawer.getChildAt(2), drawer.upArrowBtn());
    EXPECT_EQ(drawer.getChildAt(3), drawer.downArrowBtn());
    EXPECT_EQ(drawer.drawerWidth(), 360);

    const gpu::Rectangle up = drawer.upArrowBtn()->getBounds(&drawer);
    EXPECT_NEAR(up.x, -360, 1e-6);
    EXPECT_NEAR(up.right(), 0, 1e-6);
    EXPECT_NEAR(up.y, 0, 1e-6);
    EXPECT_NEAR(up.height, 130, 1e-6);
    const gpu::Rectangle down = drawer.downArrowBtn()->getBounds(&drawer);
    EXPECT_NEAR(down.x, -360, 1e-6);
    EXPECT_NEAR(down.right(), 0, 1e-6);
    EXPECT_NEAR(down.bottom(), height, 1e-6);
    EXPECT_DOUBLE_EQ(drawer.downArrowBtn()->rotation(), 180);

    // The lists keep 10 units clear on either side of the 360-wide drawer (x = -360 + 10, width =
    // 360 - 20) and lie between the two arrows, each 130 high, hence height - 260.
    const native::Rectangle lists = drawer.scrollerDimentions();
    EXPECT_DOUBLE_EQ(lists.x, -350);
    EXPECT_DOUBLE_EQ(lists.y, 130);
    EXPECT_DOUBLE_EQ(lists.width, 340);
    EXPECT_DOUBLE_EQ(lists.height, height - 260);
    // The order matters: it is the child order the loop expects, artScroller() at index 4 up to
    // hopperScroller() at index 10.
    const std::shared_ptr<ItemScroller> all[] = {drawer.artScroller(),    drawer.brushScroller(),
                                                 drawer.bucketScroller(), drawer.sheepScroller(),
                                                 drawer.dinoScroller(),   drawer.bubbleScroller(),
                                                 drawer.hopperScroller()};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawer.getChildAt(4 + i), all[i]);
        EXPECT_DOUBLE_EQ(all[i]->x(), -350);
        EXPECT_DOUBLE_EQ(all[i]->viewHeight(), height - 260);
        EXPECT_EQ(all[i]->visible(), all[i] == drawer.brushScroller());
    }
    EXPECT_EQ(drawer.activeScroller(), drawer.brushScroller());
    EXPECT_EQ(drawer.brushScroller()->items().size(), 7u);

    // The band covers the drawer and reaches 10 units under the top drawer; the tab stands 13
    // units beyond the left edge, half way down.
    const gpu::Rectangle band = drawer.bg()->getBounds(&drawer);
    EXPECT_NEAR(band.right(), 0, 1e-6);
    EXPECT_NEAR(band.x, -370, 1e-6);
    EXPECT_NEAR(band.height, height, 1e-6);
    const gpu::Rectangle tab = drawer.getChildAt(0)->getBounds(&drawer);
    EXPECT_NEAR(tab.x + tab.width / 2, -373, 1e-6);
    EXPECT_NEAR(tab.y + tab.height / 2, height / 2, 1e-6);
    EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
}

// isOpen() follows the request, not the position: it turns true with open() while the drawer still
// stands at -80. The checkpoints fall at 0.25 s, inside the wait, where isMoving() is still false,
// at 0.65 s, in the slide, and at 1.0 s, its end. Closing has no wait and ends after 0.45 + 0.05 =
// 0.5 s.
TEST_F(LowerDrawerTest, OpensAfterItsWaitAndClosesAtOnceReportingEachMovement) {
    drawer.open();
    EXPECT_EQ(rig.take(), (Reports{"open"}));
    EXPECT_TRUE(drawer.isOpen());
    rig.run(0.25);
    EXPECT_DOUBLE_EQ(drawer.drawerX(), -80);
    EXPECT_FALSE(drawer.isMoving());
    rig.run(0.4);
    EXPECT_TRUE(drawer.isMoving());
    EXPECT_TRUE(rig.take().empty());
    rig.run(0.35);
    EXPECT_DOUBLE_EQ(drawer.drawerX(), -360);
    EXPECT_EQ(rig.take(), (Reports{"open complete"}));

    drawer.close();
    EXPECT_EQ(rig.take(), (Reports{"close"}));
    EXPECT_FALSE(drawer.isOpen());
    rig.run(0.45);
    EXPECT_TRUE(rig.take().empty());
    rig.run(0.05);
    EXPECT_DOUBLE_EQ(drawer.drawerX(), -80);
    EXPECT_EQ(rig.take(), (Reports{"close complete"}));
}

// Both forms of close() come while the drawer is shut, and the second open() while it is already
// opening. The run outlasts the whole opening, so a leftover delayed close or a repeated opening
// would add to the journal.
TEST_F(LowerDrawerTest, OpeningAnOpenDrawerOrClosingAShutOneDoesNothing) {
    drawer.close();
    drawer.close(500);
    drawer.open();
    drawer.open();
    rig.run(1.2);
    EXPECT_EQ(rig.take(), (Reports{"open", "open complete"}));
}

TEST_F(LowerDrawerTest, EveryNewXIsReportedBeforeTheDrawerTakesIt) {
    std::vector<double> reported;
    bool isReportedFirst = true;
    drawer.onSetX.add({this, 0}, [&](double x) {
        reported.push_back(x);
        // Inside the handler drawerX() must still give the old value. The results are and-ed
        // together, so a single late report anywhere in the slide fails the test.
        isReportedFirst = isReportedFirst && drawer.drawerX() != x;
    });
    drawer.open();
    rig.run(1.0, 0.1);
    EXPECT_TRUE(isReportedFirst);
    EXPECT_GE(reported.size(), 7u);
    EXPECT_DOUBLE_EQ(reported.back(), -360);
}

TEST_F(LowerDrawerTest, ATapOnTheHandleWhileTheDrawerMovesChangesNothing) {
    drawer.toggle();
    rig.run(0.5);
    // Without this the next toggle() might reach a resting drawer and be a real close. It is
    // ignored only during the slide; the last toggle(), at rest, closes.
    ASSERT_TRUE(drawer.isMoving());
    drawer.toggle();
    rig.run(0.5);
    EXPECT_TRUE(drawer.isOpen());
    EXPECT_DOUBLE_EQ(drawer.drawerX(), -360);
    drawer.toggle();
    EXPECT_FALSE(drawer.isOpen());
}

// The opening waits 0.3 s before it moves: a close within it must not be overtaken by it.
TEST_F(LowerDrawerTest, ACloseWhileTheOpeningStillWaitsEndsShut) {
    // At 0.1 s the opening is still waiting and nothing moves, so unlike a tap during the slide
    // this second toggle() counts. The long run gives the dropped opening time to show itself if
    // it were still pending. The close reports its completion although the drawer never left -80.
    drawer.toggle();
    rig.run(0.1);
    drawer.toggle();
    EXPECT_EQ(rig.take(), (Reports{"open", "close"}));
    rig.run(1.5);
    EXPECT_FALSE(drawer.isOpen());
    EXPECT_DOUBLE_EQ(drawer.drawerX(), -80);
    EXPECT_EQ(rig.take(), (Reports{"close complete"}));
}

// The second selection comes 0.4 s after the first. At 0.8 s the drawer is still open, so the
// first delay was dropped; at 0.9 s, 0.5 s after the second selection, it closes.
TEST_F(LowerDrawerTest, ADelayedCloseRestartsWithEachSelection) {
    drawer.open();
    rig.run(1.0);
    rig.take();
    drawer.brushScroller()->setSelectedIndex(1);
    rig.run(0.4);
    drawer.brushScroller()->setSelectedIndex(2);
    rig.run(0.4);
    EXPECT_TRUE(drawer.isOpen());
    rig.run(0.1);
    EXPECT_FALSE(drawer.isOpen());
    EXPECT_EQ(rig.take(), (Reports{"close"}));
}

TEST_F(LowerDrawerTest, AnArtChoiceClosesASecondLater) {
    // No mediator fills the art list in this rig, so the test adds the item it is going to select.
    drawer.artScroller()->add("art_icon0001", "art_icon0001");
    drawer.showArtSet();
    rig.run(1.0);
    drawer.artScroller()->setSelectedIndex(0);
    rig.run(0.95);
    EXPECT_TRUE(drawer.isOpen());
    rig.run(0.05);
    EXPECT_FALSE(drawer.isOpen());
}

// The brush list is the one shown from the start, so showBrushSet() has no list to switch and just
// opens the drawer. On the open drawer it must not cancel the 0.5 s close that the selection
// started.
TEST_F(LowerDrawerTest, ACategoryWhoseListIsShownOpensAShutDrawerAndLeavesAnOpenOneAlone) {
    drawer.showBrushSet();
    EXPECT_TRUE(drawer.isOpen());
    rig.run(1.0);
    drawer.brushScroller()->setSelectedIndex(0);
    drawer.showBrushSet();
    rig.run(0.5);
    // The pending close of the selection still comes.
    EXPECT_FALSE(drawer.isOpen());
    EXPECT_EQ(rig.take(), (Reports{"open", "open complete", "close"}));
}

TEST_F(LowerDrawerTest, AnotherListOnAnOpenDrawerClosesItSilentlyAndOpensItAgain) {
    drawer.open();
    rig.run(1.0);
    rig.take();
    drawer.showBucketSet();
    // The old list stays active while the drawer slides shut, so the switch is not seen. Only at
    // the end of the 0.5 s does the new list replace it and the drawer open again. The journal
    // gets the reopening but no "close" or "close complete".
    EXPECT_FALSE(drawer.isOpen());
    EXPECT_EQ(drawer.activeScroller(), drawer.brushScroller());
    rig.run(0.5);
    EXPECT_EQ(drawer.activeScroller(), drawer.bucketScroller());
    EXPECT_TRUE(drawer.bucketScroller()->visible());
    EXPECT_FALSE(drawer.brushScroller()->visible());
    EXPECT_TRUE(drawer.isOpen());
    rig.run(1.0);
    EXPECT_DOUBLE_EQ(drawer.drawerX(), -360);
    EXPECT_EQ(rig.take(), (Reports{"open", "open complete"}));
}

TEST_F(LowerDrawerTest, TwoQuickCategoriesEndWithTheSecondListShown) {
    // The first call opens the shut drawer and reports "open". The second, 0.1 s later, interrupts
    // that opening, switches the list and opens again, which gives two "open" reports but one
    // "open complete".
    drawer.showBucketSet();
    rig.run(0.1);
    drawer.showArtSet();
    rig.run(2.5);
    EXPECT_EQ(drawer.activeScroller(), drawer.artScroller());
    EXPECT_TRUE(drawer.isOpen());
    EXPECT_DOUBLE_EQ(drawer.drawerX(), -360);
    EXPECT_EQ(rig.take(), (Reports{"open", "open", "open complete"}));
}

// A category tapped on an open drawer, then a stroke on the canvas: the stroke wins.
TEST_F(LowerDrawerTest, ACloseDuringASilentCloseKeepsTheDrawerShutAndReportsTheClose) {
    drawer.open();
    rig.run(1.0);
    rig.take();
    drawer.showBucketSet();
    rig.run(0.2);
    // Comes 0.2 s into the silent close. It cancels the reopening but not the change of list, and
    // from here on the closing is reported like an ordinary one.
    drawer.close();
    EXPECT_EQ(rig.take(), (Reports{"close"}));
    rig.run(2.0);
    EXPECT_FALSE(drawer.isOpen());
    EXPECT_DOUBLE_EQ(drawer.drawerX(), -80);
    EXPECT_EQ(drawer.activeScroller(), drawer.bucketScroller());
    EXPECT_EQ(rig.take(), (Reports{"close complete"}));
}

TEST_F(LowerDrawerTest, TheThemeCrossFadesAndSwapsOnlyTheOtherCharactersStickerList) {
    using List = std::shared_ptr<ItemScroller>;
    LowerDrawer* const d = &drawer;
    struct Case {
        const char* name;
        std::function<void()> show;
        bool isBlue;
        List expected;
    };
    // The cases share one drawer and run in order, each starting from the theme the last one left.
    // Only the third swaps its list: the Mossa stickers give way to the sheep list under pink,
    // even though the theme is pink already. Tools and brushes stay as they are.
    const Case cases[] = {
        {"mossa stickers, blue", [d] { d->showStickersMossaSet(); }, true, d->dinoScroller()},
        {"tibbet stickers, pink", [d] { d->showStickersTibbetSet(); }, false, d->sheepScroller()},
        {"mossa stickers, pink", [d] { d->showStickersMossaSet(); }, false, d->sheepScroller()},
        {"mossa tools, blue", [d] { d->showInteractiveMossaSet(); }, true, d->bubbleScroller()},
        {"brushes, blue", [d] { d->showBrushSet(); }, true, d->brushScroller()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        // The theme is changed on a shut, settled drawer with an empty journal, so the checks
        // below can show that goBlue() and goPink() neither open it nor report anything.
        drawer.close();
        rig.run(1.5);
        rig.take();
        if (c.isBlue) {
            drawer.goBlue(0.3);
        } else {
            drawer.goPink(0.3);
        }
        // The list and the target frames change at once; only the fade's progress needs the 0.3 s.
        EXPECT_EQ(drawer.activeScroller(), c.expected);
        EXPECT_TRUE(drawer.activeScroller()->visible());
        EXPECT_EQ(drawer.bg()->isShowingFrame2(), c.isBlue);
        EXPECT_EQ(drawer.upArrowBtn()->fader()->isShowingFrame2(), c.isBlue);
        EXPECT_EQ(drawer.downArrowBtn()->fader()->isShowingFrame2(), c.isBlue);
        rig.run(0.3);
        EXPECT_DOUBLE_EQ(drawer.bg()->progress(), c.isBlue ? 1 : 0);
        EXPECT_DOUBLE_EQ(drawer.drawerX(), -80);
        EXPECT_TRUE(rig.take().empty());
    }
}

TEST_F(LowerDrawerTest, TheArrowsScrollTheListByThreeHundredUntilItsEnds) {
    ItemScroller& list = *drawer.brushScroller();
    const double end = list.maxVerticalScrollPosition();
    // A shorter range would stop the first step down before 300.
    ASSERT_GT(end, 300);
    drawer.open();
    rig.run(1.0);
    rig.tap(*drawer.upArrowBtn());
    rig.run(0.3);
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 0);
    rig.tap(*drawer.downArrowBtn());
    rig.run(0.3);
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 300);
    // Enough steps to run into the end, where the position is clamped. The step back up is
    // therefore counted from the end itself, not from a multiple of 300.
    for (int i = 0; i < 3; ++i) {
        rig.tap(*drawer.downArrowBtn());
        rig.run(0.3);
    }
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), end);
    rig.tap(*drawer.upArrowBtn());
    rig.run(0.3);
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), end - 300);
}

TEST_F(LowerDrawerTest, TheIntroOpensScrollsSelectsTheFirstItemAndCloses) {
    ItemScroller& list = *drawer.brushScroller();
    bool isComplete = false;
    drawer.intro(0.5, [&] { isComplete = true; });
    EXPECT_FALSE(drawer.isIntroComplete());
    EXPECT_FALSE(list.touchable());
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
    // A category meanwhile switches the list without opening the drawer.
    drawer.showBucketSet();
    // Puts the brush list back, because the steps below check its selection and scroll position.
    drawer.showBrushSet();
    EXPECT_FALSE(drawer.isOpen());

    struct Step {
        double at;
        Reports reports;
        std::optional<double> x; // none while the drawer moves
        bool isComplete;
    };
    // Times count from the call to intro(). The opening starts after the 0.5 s delay and a further
    // pause, and is complete by 1.8 s. By 3.5 s the list has scrolled to its top, has its first
    // item selected and takes touches again. isIntroComplete() is true by then, while the callback
    // comes only with the close.
    const Step steps[] = {
        {0.75, {}, -80, false},
        {0.85, {"open"}, -80, false},
        {1.8, {"open complete"}, -360, false},
        {3.5, {}, -360, false},
        {3.6, {"close"}, std::nullopt, true},
        {4.1, {"close complete"}, -80, true},
    };
    double now = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        // The table holds absolute times, so only the difference is run: 0.85 - 0.75 = 0.1 s for
        // the second step.
        rig.run(step.at - now, 0.05);
        now = step.at;
        EXPECT_EQ(rig.take(), step.reports);
        if (step.x) {
            EXPECT_NEAR(drawer.drawerX(), *step.x, 1e-6);
        }
        EXPECT_EQ(isComplete, step.isComplete);
        if (step.at == 3.5) {
            EXPECT_EQ(list.selectedIndex(), 0);
            EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 0);
            EXPECT_TRUE(list.touchable());
            EXPECT_TRUE(drawer.isIntroComplete());
        }
    }
}

TEST_F(LowerDrawerTest, TheIntrosSelectionSchedulesNoClose) {
    drawer.intro(0.5, {});
    rig.run(2.6);
    ASSERT_EQ(drawer.brushScroller()->selectedIndex(), 0);
    // By now 0.9 s have passed since the selection was seen, longer than the 0.5 s after which an
    // ordinary brush selection closes the drawer.
    rig.run(0.9);
    EXPECT_TRUE(drawer.isOpen());
}

TEST_F(LowerDrawerTest, MovementsAskedForDuringASlideWaitForItsEnd) {
    drawer.holdMovements(false);
    // The request is accepted and reported at once, but the drawer stays at -80 for longer than a
    // whole opening takes. The movement, its wait included, starts at the release.
    drawer.open();
    EXPECT_EQ(rig.take(), (Reports{"open"}));
    rig.run(1.5);
    EXPECT_DOUBLE_EQ(drawer.drawerX(), -80);
    drawer.releaseMovements();
    rig.run(1.0);
    EXPECT_DOUBLE_EQ(drawer.drawerX(), -360);
    EXPECT_EQ(rig.take(), (Reports{"open complete"}));
}

TEST_F(LowerDrawerTest, NothingOpensTheDrawerOnceItHasSlidOut) {
    // After a hold with true, releasing does not bring the opening back: toggle() is ignored and a
    // category only switches the list. A hold with false, followed by its release, lets the drawer
    // open again.
    drawer.holdMovements(true);
    drawer.releaseMovements();
    drawer.toggle();
    drawer.showBucketSet();
    rig.run(1.5);
    EXPECT_FALSE(drawer.isOpen());
    EXPECT_EQ(drawer.activeScroller(), drawer.bucketScroller());
    EXPECT_TRUE(rig.take().empty());
    drawer.holdMovements(false);
    drawer.releaseMovements();
    drawer.toggle();
    EXPECT_TRUE(drawer.isOpen());
}

} // namespace
} // namespace app
