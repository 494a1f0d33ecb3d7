#include "platform/controls/ScrollContainer.h"
#include "platform/gestures/DisplayListAdapter.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gestures/TapGesture.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Stage.h"
#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

namespace controls {
namespace {

// A list of ten 100 × 100 items at (0, 0), 300 high, with a tap gesture on its first item. The
// pointer reaches both the gesture manager and the GPU stage, in either order: the manager
// hears the native stage's events, which may come before or after the GPU tree's.
struct TapInList {
    explicit TapInList(bool managerFirst) : isManagerFirst(managerFirst) {
        manager.addHitTester(std::make_unique<gestures::GpuTouchHitTester>(stage), -1);
        list->setSize(100, 300);
        for (int i = 0; i < 10; ++i) {
            list->addItem(std::make_shared<gpu::Quad>(100, 100));
        }
        stage->addChild(list);
        tap = std::make_unique<gestures::TapGesture>(manager, gestures::targetOf(list->itemAt(0)));
        tap->onRecognized().add(signals::ListenerKey(this, 0),
                                [this](gestures::Gesture&) { ++taps; });
    }

    // The pointer to both, in the scene's order.
    template <typename ToManager, typename ToStage>
    void both(ToManager toManager, ToStage toStage) {
        if (isManagerFirst) {
            toManager();
        }
        toStage();
        if (!isManagerFirst) {
            toManager();
        }
    }
    void press(double x, double y) {
        both([&] { manager.pointerDown({x, y}); }, [&] { stage->pointerDown({x, y}); });
    }
    void move(double x, double y) {
        clock.tick(16);
        both([&] { manager.pointerMove({x, y}); }, [&] { stage->pointerMove({x, y}); });
    }
    void release(double x, double y) {
        both([&] { manager.pointerUp({x, y}); }, [&] { stage->pointerUp({x, y}); });
    }

    bool isManagerFirst;
    tween::Clock clock;
    gestures::GestureManager manager{clock};
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(500, 500);
    std::shared_ptr<ScrollContainer> list = std::make_shared<ScrollContainer>(clock);
    std::unique_ptr<gestures::TapGesture> tap;
    int taps = 0;
};

TEST(ScrollContainer, ADragThroughTheListCancelsTheTapOnItsItem) {
    for (bool isManagerFirst : {true, false}) {
        SCOPED_TRACE(isManagerFirst ? "manager first" : "stage first");
        TapInList s(isManagerFirst);
        s.press(50, 50);
        s.release(50, 50);
        EXPECT_EQ(s.taps, 1);

        // Dragged up and back to where it began: no tap, though the release is on the item.
        s.press(50, 50);
        s.move(50, 20);
        s.move(50, 50);
        s.release(50, 50);
        EXPECT_EQ(s.taps, 1);

        s.clock.tick(600); // the list springs back to rest
        s.press(50, 50);
        s.release(50, 50);
        EXPECT_EQ(s.taps, 2);
    }
}

TEST(ScrollContainer, APressThatStopsAThrowTapsNothing) {
    TapInList s(true);
    // A tap on the list as a whole, so whichever item lies under the finger counts.
    gestures::TapGesture listTap(s.manager, gestures::targetOf(s.list));
    int listTaps = 0;
    listTap.onRecognized().add(signals::ListenerKey(&listTaps, 0),
                               [&](gestures::Gesture&) { ++listTaps; });

    s.press(50, 250);
    for (double y = 230; y >= 130; y -= 20) {
        s.move(50, y);
    }
    s.release(50, 130);
    s.clock.tick(100);
    ASSERT_TRUE(s.list->isScrolling());
    s.press(50, 150);
    const double stoppedAt = s.list->verticalScrollPosition();
    s.release(50, 150);
    s.clock.tick(500);
    EXPECT_EQ(listTaps, 0);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), stoppedAt);

    s.press(50, 150); // at rest, a press is a tap again
    s.release(50, 150);
    EXPECT_EQ(listTaps, 1);
}

} // namespace
} // namespace controls
