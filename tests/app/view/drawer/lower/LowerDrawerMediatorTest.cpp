/*
 * Checks how the lower drawer's mediator ties the drawer to the signals around it. In one
 * direction, category choices, handle clicks, tool changes and canvas strokes are dispatched on
 * the rig and the drawer's open state and active list are read back. In the other, the drawer is
 * moved directly and the statuses and x values that come out are compared. Opened and closed
 * states are read straight after a dispatch, while positions need the clock to run.
 */
#include "app/view/drawer/lower/LowerDrawerMediator.h"

#include "app/view/drawer/scrollers/ArtScroller.h"
#include "app/view/drawer/scrollers/BrushScroller.h"
#include "app/view/drawer/scrollers/BucketScroller.h"
#include "app/view/drawer/scrollers/InteractiveScroller.h"
#include "app/view/drawer/scrollers/StickerScroller.h"
#include "tests/app/view/drawer/PaintingRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using Statuses = std::vector<std::string>;

// The lower drawer in a holder at the stage's top-right corner, mediated through the map as the
// tools drawer's mediator has it mediated.
class LowerDrawerMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        DRAWER_REQUIRE_RIG(rig);
        // With the holder on the stage's right edge, a drawer x of -80 shows 80 units of it and
        // -360 shows 360.
        holder->setX(testkit::DrawerRig::STAGE_WIDTH);
        rig.stage().addChild(holder);
        drawer->setDrawerX(LowerDrawer::CLOSED_X);
        holder->addChild(drawer);
        // Mediating comes after the drawer is on the stage, and the tests rely on it to build the
        // drawer and fill its lists.
        ASSERT_TRUE(rig.mediators.mediate(drawer));
        rig.tickSeconds(0.02);
    }
    // An opening waits 0.3 s and moves for 0.7 s, so 1 s ends it. The statuses it caused are
    // dropped, leaving a test to see only its own.
    void openFully() {
        drawer->open();
        rig.run(1.0);
        rig.takeStatuses();
    }

    testkit::PaintingRig rig;
    std::shared_ptr<gpu::Sprite> holder = std::make_shared<gpu::Sprite>();
    // Declared after the rig, whose gestures and clock its constructor takes.
    std::shared_ptr<LowerDrawer> drawer = std::make_shared<LowerDrawer>(rig.gestures, rig.clock);
};

TEST_F(LowerDrawerMediatorTest, BuildsTheDrawerAndHasTheSevenListsMediatedAndFilled) {
    EXPECT_DOUBLE_EQ(drawer->scrollerDimentions().height,
                     rig.resolution.getAdjustedStageArea("right", "top").height - 260);
    const std::shared_ptr<ItemScroller> lists[] = {
        drawer->artScroller(),   drawer->brushScroller(), drawer->bucketScroller(),
        drawer->sheepScroller(), drawer->dinoScroller(),  drawer->bubbleScroller(),
        drawer->hopperScroller()};
    for (const auto& list : lists) {
        EXPECT_NE(rig.mediators.mediatorOrNull(*list), nullptr);
    }
    EXPECT_EQ(drawer->artScroller()->items().size(), 7u);
    EXPECT_EQ(drawer->bubbleScroller()->items().size(), 3u);
    EXPECT_EQ(drawer->sheepScroller()->items().size(),
              5 + rig.stickerModel.mossaIds().size() + rig.stickerModel.commonIds().size());
    // Guards the sum above, which would also hold if the model had no ids of this kind.
    EXPECT_GT(rig.stickerModel.mossaIds().size(), 0u);
    EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
}

TEST_F(LowerDrawerMediatorTest, ReportsEveryMovementAndEveryX) {
    drawer->open();
    EXPECT_EQ(rig.takeStatuses(), (Statuses{"OPEN"}));
    rig.run(1.0);
    EXPECT_EQ(rig.takeStatuses(), (Statuses{"OPEN_COMPLETE"}));
    EXPECT_DOUBLE_EQ(rig.xs.back(), -360);
    drawer->close();
    // Closing reports CLOSE_COMPLETE as soon as it begins and again when the movement ends, so the
    // first report does not mean that the drawer has reached -80.
    EXPECT_EQ(rig.takeStatuses(), (Statuses{"CLOSE_COMPLETE"}));
    EXPECT_EQ(rig.lowerDrawerTransition.status(), "CLOSE_COMPLETE");
    rig.run(0.5);
    EXPECT_EQ(rig.takeStatuses(), (Statuses{"CLOSE_COMPLETE"}));
    EXPECT_DOUBLE_EQ(rig.xs.back(), -80);
}

TEST_F(LowerDrawerMediatorTest, EachCategoryShowsItsListAndTheEraserCloses) {
    struct Case {
        const char* category;
        // A plain function pointer, which the lambdas can become because they capture nothing; the
        // drawer is handed in when the case runs.
        std::shared_ptr<ItemScroller> (*list)(const LowerDrawer&);
    };
    const Case cases[] = {
        {"ART",
         [](const LowerDrawer& d) -> std::shared_ptr<ItemScroller> { return d.artScroller(); }},
        {"BUCKET",
         [](const LowerDrawer& d) -> std::shared_ptr<ItemScroller> { return d.bucketScroller(); }},
        {"STICKERS_MOSSA",
         [](const LowerDrawer& d) -> std::shared_ptr<ItemScroller> { return d.sheepScroller(); }},
        {"STICKERS_TIBBET",
         [](const LowerDrawer& d) -> std::shared_ptr<ItemScroller> { return d.dinoScroller(); }},
        {"INTERACTIVE_MOSSA",
         [](const LowerDrawer& d) -> std::shared_ptr<ItemScroller> { return d.bubbleScroller(); }},
        {"INTERACTIVE_TIBBET",
         [](const LowerDrawer& d) -> std::shared_ptr<ItemScroller> { return d.hopperScroller(); }},
        {"BRUSH",
         [](const LowerDrawer& d) -> std::shared_ptr<ItemScroller> { return d.brushScroller(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        rig.topDrawerSelectionChanged.dispatch(c.category);
        EXPECT_EQ(drawer->activeScroller(), c.list(*drawer));
        // True as soon as the category is dispatched, before the drawer has moved.
        EXPECT_TRUE(drawer->isOpen());
        rig.run(1.0);
        // Shuts the drawer so that the next category has to open it again and cannot pass on a
        // drawer left open.
        rig.topDrawerSelectionChanged.dispatch("ERASER");
        EXPECT_FALSE(drawer->isOpen());
        rig.run(0.5);
    }
    for (const char* other : {"DONE", "PENCIL", ""}) {
        SCOPED_TRACE(other);
        rig.takeStatuses();
        // None of these has a list. The drawer is already shut here, so the empty statuses matter
        // as much as isOpen: they show that no movement was even begun.
        rig.topDrawerSelectionChanged.dispatch(other);
        rig.run(1.0);
        EXPECT_FALSE(drawer->isOpen());
        EXPECT_TRUE(rig.takeStatuses().empty());
    }
}

TEST_F(LowerDrawerMediatorTest, AStrokeTheCanvasUnderAFingerOrTheEraserClosesTheDrawerAtOnce) {
    struct Case {
        const char* name;
        void (*cause)(testkit::PaintingRig&);
    };
    const Case cases[] = {
        {"stroke", [](testkit::PaintingRig& r) { r.canvas.model.onDrawStarted.dispatch(); }},
        {"canvas under a finger",
         [](testkit::PaintingRig& r) { r.canvas.model.reqAttachToExistingInput.dispatch(); }},
        {"eraser", [](testkit::PaintingRig& r) { r.toolChanged.dispatch("ERASER", nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFully();
        // A brush chosen a moment ago: its delayed close is cancelled by the closing now.
        drawer->brushScroller()->setSelectedIndex(3);
        // Long enough for the choice to be taken in, too short for its delayed close to have
        // started.
        rig.run(0.1);
        c.cause(rig);
        EXPECT_FALSE(drawer->isOpen());
        // A single report, checked before the clock runs: the drawer was closed by the cause
        // itself and not by the brush choice.
        EXPECT_EQ(rig.takeStatuses(), (Statuses{"CLOSE_COMPLETE"}));
        rig.run(0.5);
        drawer->open();
        rig.run(1.0);
        // Reopened for a full second, because a delayed close still pending from the brush choice
        // could shut the drawer in that time.
        EXPECT_TRUE(drawer->isOpen());
        drawer->close();
        rig.run(0.5);
    }
    openFully();
    // The counterpart of the eraser case: choosing another tool leaves the drawer open.
    rig.toolChanged.dispatch("BUCKET", nullptr);
    EXPECT_TRUE(drawer->isOpen());
}

TEST_F(LowerDrawerMediatorTest, TheHandleTogglesTheDrawer) {
    rig.drawerHandleClick.dispatch();
    EXPECT_TRUE(drawer->isOpen());
    rig.run(1.0);
    // The toggle goes by the open state, which flips at the click, so no time need pass before the
    // check.
    rig.drawerHandleClick.dispatch();
    EXPECT_FALSE(drawer->isOpen());
}

TEST_F(LowerDrawerMediatorTest, ItsListenersGoWithIt) {
    rig.mediators.unmediate(*drawer);
    rig.drawerHandleClick.dispatch();
    rig.topDrawerSelectionChanged.dispatch("ART");
    rig.canvas.model.onDrawStarted.dispatch();
    EXPECT_EQ(rig.drawerHandleClick.numListeners(), 0u);
    // The canvas signal keeps one listener that is not this mediator's; only the handle's signal
    // falls to none.
    EXPECT_EQ(rig.canvas.model.onDrawStarted.numListeners(), 1u);
    drawer->open();
    rig.run(1.0);
    // The drawer can still be opened by hand, but with its mediator gone nothing passes its
    // movements on as statuses.
    EXPECT_TRUE(rig.statuses.empty());
}

} // namespace
} // namespace app
