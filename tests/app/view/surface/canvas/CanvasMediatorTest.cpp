/*
 * Drives a CanvasMediator through the model and signals it listens to, and reads the outcome off a
 * real Canvas, its surface and the model. Orders go in as model calls such as show() and hide() or
 * as dispatched signals; reports come back as the model's modified flag, its snapshot and the
 * rig's journal. Delays run on tools.clock, which the tests tick by hand, so the hide and drawer
 * waits are checked one millisecond short of their end and again at it. SetUp initialises the
 * mediator last, once the view is on the stage and the art ids are known.
 */
#include "app/view/surface/canvas/CanvasMediator.h"

#include "app/model/content/ArtModel.h"
#include "app/model/ids/ToolId.h"
#include "app/signals/drawer/lower/DrawerHandleClick.h"
#include "app/signals/drawer/lower/LowerDrawerSetX.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "app/signals/service/ArtLoaded.h"
#include "tests/app/model/ToolsRig.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/sketchwell/Painting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

// The mediator over a canvas model whose area is 164 x 164, the app's tools model, and the
// drawer and art signals; the canvas is on the tools' stage.
class CanvasMediatorTest : public ::testing::Test {
protected:
    // Registers one id of each kind, because the mediator treats a loaded drawing and a loaded
    // background differently and ignores an id registered as neither.
    void SetUp() override {
        tools.painting.stage->addChild(view);
        art.registerDrawing("drawing", "drawing.png");
        art.registerBackground("background", "background.png");
        mediator.initialize();
    }
    // Each call gives a new opaque black bitmap, so a scale the mediator sets on one does not
    // carry over to the next.
    std::shared_ptr<native::Bitmap> image() {
        return std::make_shared<native::Bitmap>(native::BitmapData::create(4, 4, true, 0xFF000000));
    }
    // Counts from the start of the test, so a second refresh shows as 2, not as 1.
    int snapshotsSent() const {
        return int(std::count(canvasRig.journal.begin(), canvasRig.journal.end(), "snapshot"));
    }

    // Members are built in this order and destroyed in reverse: art needs artSelectionChanged, the
    // view needs the clock in tools, and the mediator refers to all of them, so it must stay last.
    testkit::ToolsRig tools;
    testkit::CanvasRig canvasRig{580, 160};
    ArtLoaded artLoaded;
    LowerDrawerSetX lowerDrawerSetX;
    DrawerHandleClick drawerHandleClick;
    ArtSelectionChanged artSelectionChanged;
    ArtModel art{artSelectionChanged};
    std::shared_ptr<Canvas> view = std::make_shared<Canvas>(tools.clock);
    CanvasMediator mediator{view,
                            canvasRig.model,
                            tools.model(),
                            tools.injector.get<ToolChangedSignal>(),
                            tools.injector.get<ToolUpdatedSignal>(),
                            canvasRig.requestClear,
                            artLoaded,
                            lowerDrawerSetX,
                            drawerHandleClick,
                            art,
                            tools.scale,
                            canvasRig.navigator,
                            tools.clock};
};

TEST_F(CanvasMediatorTest, BuildsTheHiddenCanvasOverTheAreaWithTheActiveTool) {
    EXPECT_FALSE(view->visible());
    ASSERT_NE(view->surface(), nullptr);
    EXPECT_EQ(view->surface()->viewport(), canvasRig.model.area());
    EXPECT_EQ(view->surface()->tool(), &tools.model().activeTool());
    // The change is made on the model alone; the surface gets the eraser only because the mediator
    // passes it on.
    tools.model().setTool(ToolId::ERASER);
    EXPECT_EQ(view->surface()->tool(), tools.model().toolOrNull(ToolId::ERASER));
    // The canvas reports into the model: its clear marks the picture modified.
    EXPECT_FALSE(canvasRig.model.isModified());
    canvasRig.requestClear.dispatch();
    EXPECT_TRUE(canvasRig.model.isModified());
}

TEST_F(CanvasMediatorTest, ShowsAtOnceAndHidesATenthOfASecondAfterTheModel) {
    canvasRig.model.show();
    EXPECT_TRUE(view->visible());
    canvasRig.model.hide();
    tools.clock.tick(99);
    EXPECT_TRUE(view->visible());
    tools.clock.tick(1);
    EXPECT_FALSE(view->visible());

    // A show 50 ms into the wait cancels the pending hide. Left running, that hide would fire at
    // 100 ms, well within the 500 ms ticked below.
    canvasRig.model.show();
    canvasRig.model.hide();
    tools.clock.tick(50);
    canvasRig.model.show();
    tools.clock.tick(500);
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(view->surface()->enabled());
}

TEST_F(CanvasMediatorTest, OneRefreshForTheModelGivesOneUpdate) {
    canvasRig.model.show();
    canvasRig.requestClear.dispatch();
    canvasRig.model.hide();
    // The clock has not moved since the clear, so this one snapshot was made at once for the model
    // and is not the canvas's timed refresh.
    EXPECT_EQ(snapshotsSent(), 1);
    EXPECT_EQ(canvasRig.model.snapshot(), view->snapshot());
    // A timed refresh reaches the model once too.
    canvasRig.requestClear.dispatch();
    // The delayed hide also runs out in this time, at 100 ms, so the refresh at 500 ms reaches the
    // model from a canvas that is already hidden.
    tools.clock.tick(500);
    EXPECT_EQ(snapshotsSent(), 2);
    EXPECT_EQ(canvasRig.model.snapshot(), view->snapshot());
}

TEST_F(CanvasMediatorTest, LaysInADrawingAtTheAssetScaleAndABackgroundClearsTheOutline) {
    const auto drawing = image();
    artLoaded.dispatch("unknown", drawing);
    EXPECT_EQ(view->outlineLayerOrNull(), nullptr);

    artLoaded.dispatch("drawing", drawing);
    // The mediator sets the scale on the very bitmap it was handed, not on a copy.
    EXPECT_DOUBLE_EQ(drawing->scaleX(), 1 / testkit::ToolsRig::ASSET_SCALE);
    ASSERT_NE(view->outlineLayerOrNull(), nullptr);
    // Laying in an outline does not count as painting, so the picture stays unmodified; the
    // background below clears the canvas, and that does count.
    EXPECT_FALSE(canvasRig.model.isModified());

    artLoaded.dispatch("background", image());
    EXPECT_EQ(view->outlineLayerOrNull(), nullptr);
    EXPECT_TRUE(canvasRig.model.isModified());
    EXPECT_EQ(canvasRig.journal.back(), "clear");
}

TEST_F(CanvasMediatorTest, TheInputAreaFollowsTheLowerDrawer) {
    const double width = canvasRig.model.area().width;
    // The expected width is the area's width + x + 80, so for a 164 wide area x = -200 gives 44.
    // The last case moves the drawer back from -360, which shows that the width is worked out anew
    // from the full area and not cut down step by step.
    for (const auto& [x, expected] : {std::pair{-80.0, width}, std::pair{-360.0, width - 280},
                                      std::pair{-200.0, width - 120}}) {
        SCOPED_TRACE(x);
        lowerDrawerSetX.dispatch(x);
        EXPECT_DOUBLE_EQ(view->clipRect()->width, expected);
    }
}

TEST_F(CanvasMediatorTest, EachHandleTapSwitchesTheSurfaceOffForTwoSeconds) {
    canvasRig.model.show();
    drawerHandleClick.dispatch();
    EXPECT_FALSE(view->surface()->enabled());
    tools.clock.tick(1500);
    // This second tap does not extend the wait. The surface is still off at 1500 + 499 = 1999 ms
    // and on again at 2000 ms, counted from the first tap and only 500 ms after this one.
    drawerHandleClick.dispatch();
    tools.clock.tick(499);
    EXPECT_FALSE(view->surface()->enabled());
    tools.clock.tick(1);
    EXPECT_TRUE(view->surface()->enabled());
}

// The finger went down on the picture over the open drawer, while the canvas was hidden: when
// the canvas comes back for it, the stroke starts under that finger without a second press.
TEST_F(CanvasMediatorTest, AFingerAlreadyDownPaintsOnAtOnceWhenTheCanvasComesBack) {
    canvasRig.model.show();
    canvasRig.lowerDrawerTransition.dispatch(LowerDrawerTransition::OPEN_COMPLETE);
    canvasRig.model.hide();
    // The view outlives the model's hide by this delay, so without the tick the press below would
    // land on a canvas that is still visible.
    tools.clock.tick(CanvasMediator::HIDE_DELAY_MS);
    ASSERT_FALSE(view->visible());
    tools.painting.press(40, 40);
    EXPECT_FALSE(view->surface()->isDrawing());
    EXPECT_FALSE(canvasRig.model.isModified());

    canvasRig.model.showAndAttachToExistingInput();
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(view->surface()->isDrawing());
    // The stroke's start alone marks the picture modified, before the finger has moved.
    EXPECT_TRUE(canvasRig.model.isModified());
    tools.painting.moveTo(60, 40);
    tools.painting.frames(3);
    tools.painting.release(60, 40);
    EXPECT_FALSE(view->surface()->isDrawing());
    const auto painted = view->getSnapshot(1);
    ASSERT_NE(painted, nullptr);
    // Paint along the finger's way, none far from it.
    const auto alphaAt = [&](double x, double y) {
        // Points are given on the stage, while the snapshot has the surface's own coordinates; at
        // scale 1 one pixel is one unit, so the converted point can index it directly.
        const native::Point local = view->surface()->globalToLocal({x, y});
        return sketchwell::testkit::alphaAt(*painted, int(local.x), int(local.y));
    };
    // x = 50 lies midway along the stroke from 40 to 60; the second point is 60 units below it.
    EXPECT_GT(alphaAt(50, 40), 0u);
    EXPECT_EQ(alphaAt(50, 100), 0u);
}

TEST_F(CanvasMediatorTest, StaysHiddenUntilTheTransitionIntoThePaintingStateFinishes) {
    bool isIntroDone = false;
    mediator.transitionIn([&] { isIntroDone = true; });
    // The callback runs inside transitionIn, so the navigator is not held up; showing the canvas
    // waits for its finished signal instead.
    EXPECT_TRUE(isIntroDone);
    EXPECT_FALSE(view->visible());
    canvasRig.navigator.onTransitionFinished.dispatch();
    EXPECT_TRUE(view->visible());

    canvasRig.model.show();
    bool isOutroDone = false;
    mediator.transitionOut([&] { isOutroDone = true; });
    EXPECT_TRUE(isOutroDone);
    // The model is hidden at once, but the view stays up for the length of the transition. The
    // clock is not ticked here, so it is the navigator's signal that hides the view, not the hide
    // delay.
    EXPECT_FALSE(canvasRig.model.visible());
    EXPECT_TRUE(view->visible());
    canvasRig.navigator.onTransitionFinished.dispatch();
    EXPECT_FALSE(view->visible());
}

// A second mediator over a canvas of its own, on the same model and signals, is made, started,
// taken through its transitions and destroyed, as the mediator map would; all it listened to
// lives on.
TEST_F(CanvasMediatorTest, ADestroyedMediatorLeavesNoListenerOnTheSignalsAndTheViewThatLiveOn) {
    auto otherView = std::make_shared<Canvas>(tools.clock);
    tools.painting.stage->addChild(otherView);
    auto& toolChanged = tools.injector.get<ToolChangedSignal>();
    auto& toolUpdated = tools.injector.get<ToolUpdatedSignal>();
    // Takes the listener counts in a fixed order, so that two calls can be compared entry by
    // entry.
    const auto count = [&] {
        return std::vector<std::size_t>{otherView->onSnapshotUpdated.numListeners(),
                                        canvasRig.requestClear.numListeners(),
                                        toolChanged.numListeners(),
                                        toolUpdated.numListeners(),
                                        canvasRig.model.onVisibilityChanged.numListeners(),
                                        canvasRig.model.reqAttachToExistingInput.numListeners(),
                                        artLoaded.numListeners(),
                                        lowerDrawerSetX.numListeners(),
                                        drawerHandleClick.numListeners(),
                                        canvasRig.navigator.onTransitionFinished.numListeners()};
    };
    // The fixture's own mediator is listening already, so the test looks for a return to these
    // numbers and not to zero.
    const std::vector<std::size_t> before = count();
    auto other = std::make_unique<CanvasMediator>(
        otherView, canvasRig.model, tools.model(), toolChanged, toolUpdated, canvasRig.requestClear,
        artLoaded, lowerDrawerSetX, drawerHandleClick, art, tools.scale, canvasRig.navigator,
        tools.clock);
    other->initialize();
    // Both transitions are run so that listeners added only on entering or leaving are counted
    // too.
    other->intro();
    other->outro();
    const std::vector<std::size_t> listening = count();
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The traced index is the signal's place in count(): a failure at 6, for instance, is
        // artLoaded.
        SCOPED_TRACE(i);
        EXPECT_GT(listening[i], before[i]);
    }

    // destroy() comes before the object is freed, as a listener left behind would call into a
    // deleted mediator at the next dispatch.
    other->destroy();
    other.reset();
    EXPECT_EQ(count(), before);
    // The second canvas borrowed the active tool: it goes back to the fixture's canvas.
    otherView->setTool(nullptr);
    view->setTool(&tools.model().activeTool());
    otherView->removeFromParent();
}

} // namespace
} // namespace app
