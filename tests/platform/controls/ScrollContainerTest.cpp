#include "platform/controls/ScrollContainer.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Stage.h"
#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace controls {
namespace {

// The step that move and run use by default. A drag of 20 units a frame is 20 / 0.016 = 1250 units
// a second.
constexpr double FRAME_MS = 16;

// A 200 × 300 list at (100, 100) on a GPU stage, driven by the stage's touches on a manual
// clock. By default it holds ten 100 × 100 items one under another: 1000 high, 700 to scroll.
struct ListScene {
    explicit ListScene(int items = 10, Orientation orientation = Orientation::Vertical) {
        list->setPosition(100, 100);
        list->setSize(200, 300);
        LinearLayout layout;
        layout.orientation = orientation;
        list->setLayout(layout);
        for (int i = 0; i < items; ++i) {
            auto item =
                std::make_shared<gpu::Quad>(orientation == Orientation::Vertical ? 100 : 200, 100);
            // Each item fills the 200 × 300 view, so item i begins page i at x = 200 × i, and four
            // items leave 600 to scroll.
            if (orientation == Orientation::Horizontal) {
                item->setSize(200, 300); // one page each
            }
            item->setName("item" + std::to_string(i));
            list->addItem(item);
        }
        stage->addChild(list);
        // The listener holds `this`, so a scene must stay at the address where it was built.
        list->onScrollComplete().add(signals::ListenerKey(this, 0), [this] { ++completes; });
    }

    void press(double x, double y) { stage->pointerDown({x, y}); }
    // One frame of `ms`, then the pointer at (x, y).
    void move(double x, double y, double ms = FRAME_MS) {
        // Time passes before the pointer moves, so two moves in a row are `ms` apart and the list
        // can tell a slow drag from a flick.
        clock.tick(ms);
        stage->pointerMove({x, y});
    }
    void release(double x, double y) { stage->pointerUp({x, y}); }
    // Ticks whole frames, so the time is rounded up: run(250) makes 16 ticks, 256 ms in all. Tests
    // that need an exact moment tick the clock themselves.
    void run(double ms) {
        for (double t = 0; t < ms; t += FRAME_MS) {
            clock.tick(FRAME_MS);
        }
    }
    // A vertical drag from (200, y) by `steps` moves of `dy`, `ms` apart, after the move that
    // passes the drag threshold.
    void dragVertically(double y, double dy, int steps, double ms) {
        press(200, y);
        // The distance that starts the drag does not scroll the list. It is a move of its own
        // here, so the scroll that follows is exactly steps × dy while the list is within its
        // ends.
        const double start = dy < 0 ? -ScrollContainer::DEFAULT_MINIMUM_DRAG_DISTANCE
                                    : ScrollContainer::DEFAULT_MINIMUM_DRAG_DISTANCE;
        y += start;
        move(200, y, ms);
        for (int i = 0; i < steps; ++i) {
            y += dy;
            move(200, y, ms);
        }
        // No time passes after the last move, so the finger lets go at full speed, dy per `ms`.
        release(200, y);
    }

    // Declared before the stage and the list, so it is destroyed after both; the list is built on
    // this clock.
    tween::Clock clock;
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1000, 1000);
    std::shared_ptr<ScrollContainer> list = std::make_shared<ScrollContainer>(clock);
    int completes = 0;
};

TEST(ScrollContainer, KnowsItsGreatestPositionAsSoonAsItsItemsAreIn) {
    tween::Clock clock;
    ScrollContainer list(clock);
    list.setSize(200, 300);
    LinearLayout layout;
    layout.gap = 100;
    layout.padding = {50, 0, 50, 20};
    list.setLayout(layout);
    for (int i = 0; i < 5; ++i) {
        list.addItem(std::make_shared<gpu::Quad>(100, 100));
    }
    // 50 + 5 × 100 + 4 × 100 + 50 = 1000 high, off any stage and before any frame.
    EXPECT_DOUBLE_EQ(list.maxVerticalScrollPosition(), 700);
    // The items are 100 wide, and with 20 of side padding still narrower than the view of 200, so
    // nothing is left to scroll sideways.
    EXPECT_DOUBLE_EQ(list.maxHorizontalScrollPosition(), 0);
    // Four items and four gaps lie above the last one, below the padding: 50 + 4 × (100 + 100) =
    // 850.
    EXPECT_DOUBLE_EQ(list.itemAt(4)->y(), 850);
    // An item that grows after it was added counts at once too.
    list.itemAt(0)->setScaleY(2);
    EXPECT_DOUBLE_EQ(list.maxVerticalScrollPosition(), 800);
}

TEST(ScrollContainer, LaysItemsOutAgainOnlyWhenOneChangesSize) {
    ListScene s;
    const auto& first = s.list->itemAt(0);
    const auto& second = s.list->itemAt(1);
    // Moved by its owner (a bob): it stays there from frame to frame.
    first->setX(40);
    s.run(100);
    EXPECT_DOUBLE_EQ(first->x(), 40);
    // Grown: on the next frame everything takes its place again.
    first->setScaleY(2);
    s.clock.tick(FRAME_MS);
    EXPECT_DOUBLE_EQ(first->x(), 0);
    EXPECT_DOUBLE_EQ(second->y(), 200);
}

TEST(ScrollContainer, FollowsTheFingerThenThrowsOnAndReportsOnce) {
    ListScene s;
    // Five moves of 20 up, 16 ms apart, after the threshold: 1250 units a second at the release.
    s.dragVertically(350, -20, 5, FRAME_MS);
    // Only the five moves count: 5 × 20 = 100. The list follows the finger one to one between its
    // ends.
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 100);
    EXPECT_TRUE(s.list->isScrolling());
    s.run(250);
    EXPECT_GT(s.list->verticalScrollPosition(), 300);
    // The drag has ended but the throw has not, and the two are one scroll, so nothing is reported
    // yet.
    EXPECT_EQ(s.completes, 0);
    s.run(300);
    // On by 1250 × 0.5 / 2, slowing to rest.
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 100 + 312.5);
    EXPECT_EQ(s.completes, 1);
    // More time after the rest must bring neither a second report nor further movement.
    s.run(500);
    EXPECT_EQ(s.completes, 1);
}

TEST(ScrollContainer, StopsAtTheEndOfAThrowThatWouldPassIt) {
    ListScene s;
    s.list->setVerticalScrollPosition(600);
    // The drag alone asks for 600 + 5 × 30 = 750, already past the end at 700, and the release is
    // fast. The list must still come to rest at 700, with one report for drag and return together.
    s.dragVertically(350, -30, 5, FRAME_MS);
    s.run(600);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 700);
    EXPECT_EQ(s.completes, 1);
}

TEST(ScrollContainer, ThrowsPastAnEndAndSpringsBackWhenAsked) {
    ListScene s;
    s.list->setThrowsPastEnds(true);
    s.list->setVerticalScrollPosition(500);
    // Released at 600 with 1250 units a second: it would go on to 912.5, 212.5 past the end.
    s.dragVertically(350, -20, 5, FRAME_MS);
    double farthest = 0;
    for (double t = 0; t < ScrollContainer::THROW_DURATION * 1000; t += FRAME_MS) {
        s.clock.tick(FRAME_MS);
        farthest = std::max(farthest, s.list->verticalScrollPosition());
    }
    // It turns a third of that past the end (within a quarter of the view), without a report.
    EXPECT_NEAR(farthest, 700 + 212.5 * ScrollContainer::ELASTICITY, 1e-9);
    EXPECT_EQ(s.completes, 0);
    s.run(ScrollContainer::BOUNCE_DURATION * 1000 + FRAME_MS);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 700);
    EXPECT_EQ(s.completes, 1);

    // A harder throw turns at a quarter of the view past the top.
    s.dragVertically(150, 60, 5, FRAME_MS);
    s.run(ScrollContainer::THROW_DURATION * 1000 - FRAME_MS);
    EXPECT_NEAR(s.list->verticalScrollPosition(), -300 * ScrollContainer::MAXIMUM_THROW_OVERSHOOT,
                1);
    s.run(ScrollContainer::BOUNCE_DURATION * 1000 + 2 * FRAME_MS);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 0);
    EXPECT_EQ(s.completes, 2);
}

TEST(ScrollContainer, StretchesPastItsEndsAndSpringsBack) {
    ListScene s;
    // Pulled down by 90 past the top: the list follows a third of it.
    s.dragVertically(150, 30, 3, FRAME_MS);
    EXPECT_NEAR(s.list->verticalScrollPosition(), -90 * ScrollContainer::ELASTICITY, 1e-9);
    s.run(250);
    // After 256 ms the list is still on its way back, so the return is an animation and not a jump
    // at the release.
    EXPECT_LT(s.list->verticalScrollPosition(), 0);
    s.run(300);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 0);
    EXPECT_EQ(s.completes, 1);
}

TEST(ScrollContainer, TakesAListStoppedPastItsEndOnFromWhereItIs) {
    for (const bool isTop : {true, false}) {
        SCOPED_TRACE(isTop ? "past the top" : "past the bottom");
        ListScene s;
        if (!isTop) {
            s.list->setVerticalScrollPosition(700);
        }
        s.dragVertically(isTop ? 150 : 350, isTop ? 30 : -30, 3, FRAME_MS);
        s.run(100); // springing back
        s.press(200, 300);
        const double stoppedAt = s.list->verticalScrollPosition();
        ASSERT_TRUE(isTop ? stoppedAt < 0 : stoppedAt > 700);
        // A finger that moves by 3 moves the stretched list by a third of that.
        s.move(200, 303);
        EXPECT_NEAR(s.list->verticalScrollPosition(), stoppedAt - 3 * ScrollContainer::ELASTICITY,
                    1e-9);
        s.release(200, 303);
        s.run(600);
        EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), isTop ? 0 : 700);
    }
}

TEST(ScrollContainer, SettlesOnAPageAndReportsItOnce) {
    struct Case {
        const char* name;
        double step; // per move, leftwards, after the threshold
        int steps;
        double ms;
        int page;
    };
    // The last two cases both move 60 units after the threshold, at 100 and at 1250 units a
    // second. Speed alone decides between returning to page 0 and going on to page 1.
    const Case cases[] = {
        {"a slow drag past half a page", 20, 7, 100, 1},      // 160 of 200
        {"a slow drag short of half a page", 10, 6, 100, 0},  // 60: back, but it moved
        {"a flick short of half a page", 20, 3, FRAME_MS, 1}, // fast: on to the next
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene s(4, Orientation::Horizontal);
        s.list->setSnapToPages(true);
        // Keeps the gesture to one axis, so that only the horizontal page is in question.
        s.list->setVerticalScrollPolicy(ScrollPolicy::Off);
        EXPECT_EQ(s.list->horizontalPageCount(), 4);
        double x = 250;
        s.press(x, 200);
        x -= ScrollContainer::DEFAULT_MINIMUM_DRAG_DISTANCE;
        s.move(x, 200, c.ms);
        for (int i = 0; i < c.steps; ++i) {
            x -= c.step;
            s.move(x, 200, c.ms);
        }
        s.release(x, 200);
        s.run(600);
        EXPECT_DOUBLE_EQ(s.list->horizontalScrollPosition(), c.page * 200.0);
        EXPECT_EQ(s.list->horizontalPageIndex(), c.page);
        // Snapping belongs to the drag that led to it. Even the case that returns to page 0
        // reports once, since the list had moved.
        EXPECT_EQ(s.completes, 1);
    }
}

TEST(ScrollContainer, ReportsNothingForAScrollThatDoesNotMove) {
    struct Case {
        const char* name;
        void (*act)(ListScene&);
    };
    const Case cases[] = {
        {"a tap", [](ListScene& s) { s.press(200, 200), s.release(200, 200); }},
        {"a wobble below the drag threshold",
         [](ListScene& s) { s.press(200, 200), s.move(205, 190), s.release(205, 190); }},
        {"a drag of a list that may not scroll",
         [](ListScene& s) {
             // The finger goes far enough for a drag, but the policy forbids the axis, so there is
             // no movement to report.
             s.list->setVerticalScrollPolicy(ScrollPolicy::Off);
             s.dragVertically(350, -20, 5, FRAME_MS);
         }},
        {"a scroll to where it is", [](ListScene& s) { s.list->scrollToPosition(0, 0, 0.5); }},
        {"a scroll past the end from the end",
         [](ListScene& s) {
             // The target of 5000 is clamped to 700, where the list already is, so no scroll
             // begins. Putting it at 700 first is a jump and reports nothing either.
             s.list->setVerticalScrollPosition(700);
             s.list->scrollToPosition(0, 5000, 0.5);
         }},
        {"a jump", [](ListScene& s) { s.list->scrollToPosition(0, 300, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene s;
        c.act(s);
        // Long enough for the half-second scrolls to have ended, so a late report would be caught
        // too.
        s.run(1000);
        EXPECT_EQ(s.completes, 0);
        EXPECT_FALSE(s.list->isScrolling());
    }
}

TEST(ScrollContainer, AnimatesAScrollOnTheClock) {
    ListScene s;
    s.list->scrollToPosition(0, 300, 0.5, tween::Ease::linear);
    // One tick of exactly half the duration: with linear easing that is half the way, 150 of 300.
    s.clock.tick(250);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 150);
    EXPECT_EQ(s.completes, 0);
    s.clock.tick(250);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 300);
    EXPECT_EQ(s.completes, 1);
    // Past the end it stops at the end.
    s.list->scrollToPosition(0, 5000, 0.3);
    s.run(400);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 700);
    EXPECT_EQ(s.completes, 2);
    // A jump ends the scroll under way, which reports; the jump itself is no scroll.
    s.list->scrollToPosition(0, 100, 0.5);
    s.clock.tick(100);
    // The report comes from within this call, before another tick.
    s.list->setVerticalScrollPosition(0);
    EXPECT_EQ(s.completes, 3);
    // The scroll that was cut short must not go on writing positions, or the list would leave 0
    // for 100.
    s.run(600);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 0);
    EXPECT_EQ(s.completes, 3);
}

TEST(ScrollContainer, ScrollsToAPage) {
    ListScene s(4, Orientation::Horizontal);
    // Page 3 begins at 3 × 200 = 600. The page index follows from the position, though the scene
    // never asks for snapping.
    s.list->scrollToPageIndex(3, 0, 0.5);
    s.run(600);
    EXPECT_DOUBLE_EQ(s.list->horizontalScrollPosition(), 600);
    EXPECT_EQ(s.list->horizontalPageIndex(), 3);
    EXPECT_EQ(s.completes, 1);
}

TEST(ScrollContainer, StopsAMovingListUnderTheFingerWithoutAReportUntilRelease) {
    ListScene s;
    s.list->scrollToPosition(0, 400, 0.5, tween::Ease::linear);
    s.clock.tick(250);
    // The press alone stops the scroll, half-way to 400 at 200, and the 500 ms that follow do not
    // move the list.
    s.press(200, 200);
    s.run(500);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 200);
    EXPECT_EQ(s.completes, 0);
    // The list claims the touch without any drag, so a press that stops it does not also tap an
    // item.
    EXPECT_TRUE(s.list->interceptsTouch());
    s.release(200, 200);
    EXPECT_EQ(s.completes, 1);
}

TEST(ScrollContainer, HidesItemsOutsideTheView) {
    ListScene s;
    const auto shown = [&] {
        std::string out;
        for (int i = 0; i < s.list->numItems(); ++i) {
            // Reads the items' own visibility, since culling works by switching that flag.
            out += s.list->itemAt(i)->visible() ? '#' : '.';
        }
        return out;
    };
    // Item 3 begins at 300, just where the view ends, and does not count as inside.
    EXPECT_EQ(shown(), "###.......");
    // An item the owner hid stays hidden when it scrolls back into view.
    s.list->itemAt(1)->setVisible(false);
    s.list->setVerticalScrollPosition(450); // 450 .. 750
    // Items 4 and 7 are only partly in view, at 400 .. 500 and 700 .. 800, and must show as well.
    EXPECT_EQ(shown(), "....####..");
    s.list->setVerticalScrollPosition(0);
    EXPECT_EQ(shown(), "#.#.......");
    // One that leaves while culled shows again.
    const gpu::DisplayObjectPtr last = s.list->removeItemAt(9);
    // Item 9 was hidden by the list and not by its owner, so the list gives its visibility back on
    // removal.
    EXPECT_TRUE(last->visible());
    s.list->setCullItems(false);
    // With culling off the other items show, but item 1 keeps the state its owner chose.
    EXPECT_EQ(shown(), "#.#######");
}

TEST(ScrollContainer, DrawsItsContentAtWholeUnitsWhenAsked) {
    ListScene s;
    s.list->setVerticalScrollPosition(10.6);
    EXPECT_DOUBLE_EQ(s.list->itemAt(0)->getBounds(s.list.get()).y, -10.6);
    // Only the drawing is rounded, from -10.6 to -11. The position keeps its fraction, so rounding
    // does not build up over small scrolls.
    s.list->setSnapScrollPositionsToPixels(true);
    EXPECT_DOUBLE_EQ(s.list->itemAt(0)->getBounds(s.list.get()).y, -11);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 10.6);
}

TEST(ScrollContainer, ClipsItsContentToTheView) {
    ListScene s;
    // The content is 1000 high, yet the bounds are those of the view: what is clipped away adds
    // nothing.
    EXPECT_EQ(s.list->getBounds(s.stage.get()), (gpu::Rectangle{100, 100, 200, 300}));
    EXPECT_EQ(s.stage->hitTestStage({150, 450}), nullptr); // item 3 lies there, clipped away
    EXPECT_EQ(s.stage->hitTestStage({150, 150})->name(), "item0");
}

// A list that fills itself when it first comes onto the stage.
struct SelfFillingList : ScrollContainer {
    using ScrollContainer::ScrollContainer;
    // Runs on entering the stage, not in the constructor, so the list is empty until then.
    void initialize() override {
        ++initializations;
        for (int i = 0; i < 4; ++i) {
            addItem(std::make_shared<gpu::Quad>(100, 100));
        }
    }
    int initializations = 0;
};

TEST(ScrollContainer, RunsItsSetUpOnceWhenItFirstEntersTheStage) {
    tween::Clock clock;
    auto stage = std::make_shared<gpu::Stage>(500, 500);
    auto list = std::make_shared<SelfFillingList>(clock);
    list->setSize(100, 150);
    EXPECT_EQ(list->numItems(), 0);
    stage->addChild(list);
    // Filled and measured within addChild, with no frame in between: 4 × 100 - 150 = 250.
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 250);
    list->removeFromParent();
    // A second run of the set-up would add the items again and make eight.
    stage->addChild(list);
    EXPECT_EQ(list->initializations, 1);
    EXPECT_EQ(list->numItems(), 4);
}

} // namespace
} // namespace controls
