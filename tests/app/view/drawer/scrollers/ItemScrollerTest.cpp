#include "app/view/drawer/scrollers/ItemScroller.h"

#include "app/view/components/ToggleCrossFaderButton.h"
#include "platform/gpu/Quad.h"
#include "tests/app/view/drawer/scrollers/ListRig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace app {
namespace {

using testkit::ListRig;

// A list of plain boxes, 100 × 100, each carrying its number as a colour.
class BoxScroller : public ItemScroller {
public:
    using ItemScroller::ItemScroller;
    void addBoxes(int count) {
        for (int i = 0; i < count; ++i) {
            addTool(std::make_shared<gpu::Quad>(100, 100), std::make_shared<gpu::Quad>(100, 100),
                    uint32_t(i));
        }
    }
};

// Five boxes in a 200 × 400 list at (100, 100): 50 + 5 × 100 + 4 × 100 + 50 = 1000 high, 600 to
// scroll. Box i is centred across the list and starts 50 + 200 i down it: the first at stage
// (160, 150), the second at (160, 350). Every selection is recorded.
struct BoxListRig : ListRig {
    explicit BoxListRig(int boxes = 5) {
        if (textures == nullptr) {
            return;
        }
        list = std::make_shared<BoxScroller>(*textures, clock, gestures);
        list->setPosition(100, 100);
        list->setSize(200, 400);
        stage->addChild(list); // the list sets itself up here
        list->addBoxes(boxes);
        connection =
            list->onItemSelected().connect({this, 0}, [this](ItemScroller& scroller, int index) {
                EXPECT_EQ(&scroller, list.get());
                reports.push_back(index);
            });
    }
    std::vector<int> takeReports() { return std::exchange(reports, {}); }
    bool isSelected(int i) const { return list->items()[size_t(i)]->selected(); }

    std::shared_ptr<BoxScroller> list;
    std::vector<int> reports;
    signals::Connection connection;
};

TEST(ItemScroller, SetsItselfUpAsAVerticalListOfCentredItems) {
    BoxListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    EXPECT_EQ(rig.list->verticalScrollPolicy(), controls::ScrollPolicy::On);
    EXPECT_EQ(rig.list->horizontalScrollPolicy(), controls::ScrollPolicy::Off);
    EXPECT_DOUBLE_EQ(rig.list->maxVerticalScrollPosition(), 600);
    const gpu::Rectangle second = rig.list->items()[1]->getBounds(rig.stage.get());
    EXPECT_DOUBLE_EQ(second.x, 160);
    EXPECT_DOUBLE_EQ(second.y, 350);
    EXPECT_EQ(rig.list->selectedIndex(), -1);

    // A short list lies in the middle of the view.
    BoxListRig shortRig(1);
    EXPECT_DOUBLE_EQ(shortRig.list->items()[0]->getBounds(shortRig.stage.get()).y, 250);
}

TEST(ItemScroller, WritingTheSelectedIndexSelectsAndReports) {
    struct Case {
        const char* name;
        int boxes;
        int before; // selected first, its report dropped; -1 for none
        int written;
        int selectedAfter;
        std::vector<int> reports;
    };
    const Case cases[] = {
        {"a first selection", 5, -1, 0, 0, {0}},         {"another item", 5, 1, 3, 3, {3}},
        {"the selected item again", 5, 2, 2, 2, {2}},    {"none", 5, 2, -1, -1, {-1}},
        {"none below -1", 5, 2, -7, -1, {-1}},           {"past the last item", 5, 2, 5, 2, {}},
        {"anything in an empty list", 0, -1, 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxListRig rig(c.boxes);
        LIST_RIG_REQUIRE_RENDERER(rig);
        if (c.before >= 0) {
            rig.list->setSelectedIndex(c.before);
        }
        rig.takeReports();
        rig.list->setSelectedIndex(c.written);
        EXPECT_EQ(rig.list->selectedIndex(), c.selectedAfter);
        EXPECT_EQ(rig.takeReports(), c.reports);
        for (int i = 0; i < c.boxes; ++i) {
            EXPECT_EQ(rig.isSelected(i), i == c.selectedAfter) << "item " << i;
        }
    }
}

TEST(ItemScroller, GivesThePayloadOfAnItemAndOfTheSelection) {
    BoxListRig rig(3);
    LIST_RIG_REQUIRE_RENDERER(rig);
    EXPECT_EQ(rig.list->getItemPayload(2), std::optional<ItemPayload>(uint32_t(2)));
    EXPECT_EQ(rig.list->getItemPayload(-1), std::nullopt);
    EXPECT_EQ(rig.list->getItemPayload(3), std::nullopt);
    EXPECT_EQ(rig.list->selectedPayload(), std::nullopt);
    rig.list->setSelectedIndex(1);
    EXPECT_EQ(rig.list->selectedPayload(), std::optional<ItemPayload>(uint32_t(1)));
}

TEST(ItemScroller, ATapSelectsTheItemAndBobsIt) {
    BoxListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    const auto& second = rig.list->items()[1];
    const double restX = second->x();
    rig.tap(210, 400);
    EXPECT_EQ(rig.takeReports(), std::vector<int>{1});
    EXPECT_TRUE(rig.isSelected(1));

    // Out to the right over 0.25 s, back over 0.15 s; the list's layout leaves the bob alone.
    rig.run(200);
    EXPECT_GT(second->x(), restX + 50);
    rig.run(300);
    EXPECT_NEAR(second->x(), restX, 1e-9);

    // Again: it stays selected, bobs again and reports again.
    rig.tap(210, 400);
    EXPECT_EQ(rig.takeReports(), std::vector<int>{1});
    EXPECT_TRUE(rig.isSelected(1));
    rig.run(200);
    EXPECT_GT(second->x(), restX + 50);
}

TEST(ItemScroller, FollowsTheFingerThenThrowsOnAndSlowsDown) {
    BoxListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    rig.press(210, 450);
    rig.move(210, 430); // the drag threshold: the list takes the touch from here
    for (int i = 1; i <= 5; ++i) {
        rig.move(210, 430 - 20 * i);
        EXPECT_DOUBLE_EQ(rig.list->verticalScrollPosition(), 20 * i);
    }
    rig.release(210, 330);
    std::vector<double> steps;
    double last = rig.list->verticalScrollPosition();
    while (rig.list->isScrolling()) {
        rig.clock.tick(testkit::FRAME_MS);
        steps.push_back(rig.list->verticalScrollPosition() - last);
        last = rig.list->verticalScrollPosition();
    }
    // On at the finger's speed (20 a frame), each frame a little less, to rest.
    ASSERT_GT(steps.size(), 10u);
    EXPECT_NEAR(steps.front(), 20, 2);
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LE(steps[i], steps[i - 1] + 1e-9) << "frame " << i;
    }
    EXPECT_DOUBLE_EQ(last, 100 + 1250 * controls::ScrollContainer::THROW_DURATION / 2);
    EXPECT_TRUE(rig.takeReports().empty());
}

TEST(ItemScroller, GivesAtItsEndsAndSpringsBack) {
    BoxListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    // Pulled down past the top: it follows a third of the way, and springs back.
    rig.drag(210, 200, 30, 4);
    EXPECT_LT(rig.list->verticalScrollPosition(), -25);
    rig.run(600);
    EXPECT_DOUBLE_EQ(rig.list->verticalScrollPosition(), 0);

    // Thrown at the bottom end: on past it, and back.
    rig.list->setVerticalScrollPosition(450);
    rig.drag(210, 450, -20, 6);
    double farthest = 0;
    while (rig.list->isScrolling()) {
        rig.clock.tick(testkit::FRAME_MS);
        farthest = std::max(farthest, rig.list->verticalScrollPosition());
    }
    EXPECT_GT(farthest, 620);
    EXPECT_DOUBLE_EQ(rig.list->verticalScrollPosition(), 600);
    EXPECT_TRUE(rig.takeReports().empty());
}

TEST(ItemScroller, APressThatStopsAThrowSelectsNothing) {
    BoxListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    rig.drag(210, 450, -20, 6);
    rig.run(100);
    ASSERT_TRUE(rig.list->isScrolling());
    const double stoppedAt = rig.list->verticalScrollPosition();
    // On the middle of the item that lies lowest in the view.
    gpu::Point at;
    for (const auto& item : rig.list->items()) {
        const gpu::Rectangle b = item->getBounds(rig.stage.get());
        if (b.y + b.height / 2 < 500) {
            at = {b.x + b.width / 2, b.y + b.height / 2};
        }
    }
    rig.tap(at.x, at.y);
    rig.run(1000);
    EXPECT_DOUBLE_EQ(rig.list->verticalScrollPosition(), stoppedAt);
    EXPECT_TRUE(rig.takeReports().empty());
    rig.tap(at.x, at.y); // at rest, a tap selects again
    EXPECT_EQ(rig.takeReports().size(), 1u);
}

TEST(ItemScroller, ADragThatStartsOnAnItemScrollsWithoutSelectingIt) {
    BoxListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    // Pressed on the second box, dragged up 150 and back down to where it began.
    rig.press(210, 400);
    for (double y = 380; y >= 250; y -= 10) {
        rig.move(210, y);
    }
    EXPECT_GT(rig.list->verticalScrollPosition(), 100);
    for (double y = 260; y <= 400; y += 10) {
        rig.move(210, y);
    }
    rig.release(210, 400);
    rig.run(1000);
    EXPECT_TRUE(rig.takeReports().empty());
    EXPECT_FALSE(rig.isSelected(1));
}

} // namespace
} // namespace app
