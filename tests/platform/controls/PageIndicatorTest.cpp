#include "platform/controls/PageIndicator.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Stage.h"

#include <gtest/gtest.h>

#include <string>

namespace controls {
namespace {

// Four pages at (100, 100): 20-unit dots, a 30-unit selected dot, 10 apart, so the slots are 30
// wide and begin at x = 0, 40, 80 and 120 of the indicator.
struct Dots {
    Dots() {
        indicator->setGap(10);
        indicator->setPageCount(4);
        indicator->setPosition(100, 100);
        stage->addChild(indicator);
        indicator->onChange().add(signals::ListenerKey(this, 0), [this] { ++changes; });
    }
    void tap(double x, double y) {
        stage->pointerDown({x, y});
        stage->pointerUp({x, y});
    }
    // '#' for the page whose selected symbol shows, '.' for a normal one.
    std::string shown() const {
        std::string out;
        for (int i = 0; i < indicator->numChildren(); ++i) {
            const auto slot =
                std::static_pointer_cast<gpu::DisplayObjectContainer>(indicator->getChildAt(i));
            out += slot->getChildAt(1)->visible() && !slot->getChildAt(0)->visible() ? '#' : '.';
        }
        return out;
    }

    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(500, 500);
    std::shared_ptr<PageIndicator> indicator =
        std::make_shared<PageIndicator>([] { return std::make_shared<gpu::Quad>(20, 20); },
                                        [] { return std::make_shared<gpu::Quad>(30, 30); });
    int changes = 0;
};

TEST(PageIndicator, ShowsTheSelectedPageAndReportsEachChangeOnce) {
    Dots d;
    EXPECT_EQ(d.shown(), "#...");
    EXPECT_DOUBLE_EQ(d.indicator->width(), 150);
    d.indicator->setSelectedIndex(2);
    EXPECT_EQ(d.shown(), "..#.");
    EXPECT_EQ(d.changes, 1);
    d.indicator->setSelectedIndex(2); // already there
    EXPECT_EQ(d.changes, 1);
    d.indicator->setSelectedIndex(9); // clamped to the last page
    EXPECT_EQ(d.indicator->selectedIndex(), 3);
    EXPECT_EQ(d.changes, 2);
    d.indicator->setPageCount(2); // the selection follows into the new range
    EXPECT_EQ(d.shown(), ".#");
    EXPECT_EQ(d.changes, 3);
}

TEST(PageIndicator, SelectsTheTappedDot) {
    Dots d;
    d.tap(100 + 40 + 15, 115); // the second dot
    EXPECT_EQ(d.indicator->selectedIndex(), 1);
    EXPECT_EQ(d.changes, 1);
    d.tap(100 + 40 + 15, 115); // again: no change
    EXPECT_EQ(d.changes, 1);
    d.stage->pointerDown({100 + 120 + 15, 115});
    d.stage->pointerUp({400, 400}); // slid off before the release
    EXPECT_EQ(d.indicator->selectedIndex(), 1);
}

} // namespace
} // namespace controls
