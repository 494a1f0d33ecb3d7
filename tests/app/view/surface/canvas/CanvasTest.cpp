/*
 * Exercises a Canvas on its own, without model or mediator, by sending pointer events and frames
 * to a native stage and ticking a manual clock. The canvas's draw reports and snapshot updates are
 * written to one journal, so their order and number can be compared as text. Painted results are
 * read as alpha values from a full-scale snapshot. Stage frames do not move the clock, so refresh
 * delays count exactly from the end of a stroke or from a clear.
 */
#include "app/view/surface/canvas/Canvas.h"

#include "app/sketchwell/tools/items/IJustInTimeFlattenTool.h"
#include "tests/sketchwell/Painting.h"

#include "platform/native/Stage.h"
#include "sketchwell/tools/BrushTool.h"
#include "sketchwell/tools/EraserTool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

using sketchwell::testkit::alphaAt;
using sketchwell::testkit::isBlank;

// A brush that keeps live items: it counts its bakes, and may ask for interactive layers as
// the special item tools do.
class LiveTool : public sketchwell::BrushTool, public IJustInTimeFlattenTool {
public:
    // Sets the flag in the brush's layer options, which the canvas consults when it chooses how
    // long to wait before a refresh.
    explicit LiveTool(bool isInteractive = false) { _layerOptions.interactive = isInteractive; }
    void flatten() override { ++flattens; }
    int flattens = 0;
};

// A 16 x 16 canvas at the stage's origin, shown, with a brush; every report it makes is
// written down.
class CanvasTest : public testing::Test {
protected:
    // The 0.25 is the scale of the cached snapshot: 16 units give a picture 4 pixels wide. The
    // canvas has to be made visible as well, since a hidden one starts no stroke.
    void SetUp() override {
        stage->addChild(canvas);
        canvas->init({0, 0, 16, 16}, 0.25);
        canvas->setVisible(true);
        brush.setSize(4);
        canvas->setTool(&brush);
        canvas->onDrawStarted().add({this, 0}, [this] { journal.push_back("started"); });
        // The flag tells the two kinds of end apart: it is true when an outline drawing was laid
        // in or removed, and false after a stroke or a clear.
        canvas->onDrawEnded().add({this, 0}, [this](bool wasDrawing) {
            journal.push_back(wasDrawing ? "ended, drawing" : "ended");
        });
        canvas->onSnapshotUpdated.add({this, 0},
                                      [this](std::shared_ptr<native::BitmapData> snapshot) {
                                          journal.push_back("snapshot");
                                          snapshots.push_back(std::move(snapshot));
                                      });
    }

    // Only the start point decides whether the canvas takes the stroke; the frame after each move
    // lets the surface handle that position before the next event.
    void stroke(double x0, double y0, double x1, double y1) {
        stage->pointerMove(x0, y0);
        stage->pointerDown(x0, y0);
        stage->enterFrame();
        stage->pointerMove(x1, y1);
        stage->enterFrame();
        stage->pointerUp(x1, y1);
    }
    // Scale 1 makes pixel and canvas coordinates the same, and as it differs from the cached
    // scale, reading a pixel does not bring the cached snapshot up to date.
    uint32_t paintAlpha(int x, int y) const { return alphaAt(*canvas->getSnapshot(1), x, y); }

    tween::Clock clock;
    std::shared_ptr<native::Stage> stage = std::make_shared<native::Stage>(160, 120);
    std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>(clock);
    sketchwell::BrushTool brush;
    sketchwell::EraserTool eraser;
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<native::BitmapData>> snapshots;
};

TEST_F(CanvasTest, RefreshesOnceHalfASecondAfterTheLastStrokeEnds) {
    stroke(2, 8, 14, 8);
    clock.tick(400);
    // The next stroke's start cancels the refresh, its end schedules the only one.
    stroke(8, 2, 8, 14);
    // This reaches 899 ms. The first stroke's refresh was due at 500 ms and did not come; the
    // second stroke ended at 400 ms, so its own is due at 900.
    clock.tick(499);
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "ended", "started", "ended"}));
    clock.tick(1);
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0]->width(), 4);
    EXPECT_FALSE(isBlank(*snapshots[0]));
    EXPECT_FALSE(canvas->isSnapshotOld());
    // With no new change the refresh does not repeat.
    clock.tick(10000);
    EXPECT_EQ(snapshots.size(), 1u);
}

TEST_F(CanvasTest, WaitsThreeSecondsWhenTheToolMakesInteractiveLayers) {
    LiveTool items(true);
    canvas->setTool(&items);
    // A clear schedules a refresh just as a stroke's end does, here with the longer wait of the
    // interactive tool.
    canvas->clear();
    clock.tick(2999);
    EXPECT_TRUE(snapshots.empty());
    clock.tick(1);
    EXPECT_EQ(snapshots.size(), 1u);
}

TEST_F(CanvasTest, APictureAtAnotherScaleIsNewAndLeavesTheCachedSnapshotOld) {
    stroke(2, 8, 14, 8);
    const auto half = canvas->getSnapshot(0.5);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width(), 8);
    // Twice the usual wait passes without a refresh: the request at another scale has dropped the
    // pending one, yet the cached snapshot still counts as old.
    clock.tick(1000);
    EXPECT_TRUE(snapshots.empty());
    EXPECT_TRUE(canvas->isSnapshotOld());

    const auto quarter = canvas->getSnapshot(0.25);
    ASSERT_NE(quarter, nullptr);
    // With nothing painted in between, a second request at the cached scale returns the same
    // object.
    EXPECT_EQ(canvas->getSnapshot(0.25), quarter);
    EXPECT_NE(quarter, half);
    // The next refresh releases the one handed out before.
    stroke(2, 4, 14, 4);
    clock.tick(500);
    // The test still holds the bitmap, but its pixels are gone: a snapshot at the cached scale may
    // be read only until the next refresh.
    EXPECT_EQ(quarter->pixels(), nullptr);
    EXPECT_NE(canvas->snapshot(), quarter);
}

TEST_F(CanvasTest, BakesTheLiveItemsBeforeEveryToolChangeOrUpdate) {
    LiveTool items;
    canvas->setTool(&items);
    // The tool being replaced is the one baked, and here that was the brush. Setting the same tool
    // again, as an update does, bakes it too.
    EXPECT_EQ(items.flattens, 0);
    canvas->setTool(&items);
    EXPECT_EQ(items.flattens, 1);
    canvas->setTool(&brush);
    EXPECT_EQ(items.flattens, 2);
    EXPECT_EQ(canvas->surface()->tool(), &brush);
}

TEST_F(CanvasTest, LaysTheOutlineCentredOnALockedLayerAboveThePaintThatTheEraserSpares) {
    auto outline =
        std::make_shared<native::Bitmap>(native::BitmapData::create(2, 2, true, 0xFF000000));
    // The bitmap's own scale counts: 2 pixels become 4 units, centred at (16 - 4) / 2 = 6, so the
    // outline covers 6 to 9 and leaves 5 blank.
    outline->setScale(2);
    canvas->setDrawing(outline);
    EXPECT_EQ(journal, (std::vector<std::string>{"ended, drawing"}));
    const auto layer = canvas->outlineLayerOrNull();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->locked());
    EXPECT_EQ(canvas->surface()->createdLayers(Canvas::OUTLINE_DEPTH).size(), 1u);
    // The bitmap is not left in the display list; what shows is the content of the layer.
    EXPECT_EQ(outline->parent(), nullptr);
    EXPECT_EQ(paintAlpha(6, 6), 255u);
    EXPECT_EQ(paintAlpha(9, 9), 255u);
    EXPECT_EQ(paintAlpha(5, 5), 0u);

    eraser.setSize(16);
    canvas->setTool(&eraser);
    stroke(2, 8, 14, 8);
    EXPECT_EQ(paintAlpha(7, 7), 255u);

    // A second drawing goes into the same layer, in place of the first.
    canvas->setDrawing(
        std::make_shared<native::Bitmap>(native::BitmapData::create(2, 2, true, 0xFF000000)));
    EXPECT_EQ(canvas->outlineLayerOrNull(), layer);
    // The new outline is unscaled, so it starts at (16 - 2) / 2 = 7, and the first one's pixel at
    // 6 must be gone.
    EXPECT_EQ(paintAlpha(6, 6), 0u);
    EXPECT_EQ(paintAlpha(7, 7), 255u);
}

// A disposed outline layer left in its depth would be the eraser's layer from then on, and the
// eraser would erase nothing.
TEST_F(CanvasTest, RemovingTheOutlineLeavesTheEraserWorking) {
    stroke(2, 8, 14, 8);
    ASSERT_FALSE(isBlank(*canvas->getSnapshot(1)));
    canvas->setDrawing(
        std::make_shared<native::Bitmap>(native::BitmapData::create(2, 2, true, 0xFF000000)));
    canvas->clearDrawing();
    EXPECT_EQ(canvas->outlineLayerOrNull(), nullptr);
    EXPECT_TRUE(canvas->surface()->createdLayers(Canvas::OUTLINE_DEPTH).empty());
    EXPECT_EQ(journal.back(), "ended, drawing");

    eraser.setSize(16);
    canvas->setTool(&eraser);
    // Two passes with a 16 wide eraser cover the whole 4 wide brush line, so any paint left would
    // mean the eraser is not working on the paint layer.
    stroke(2, 8, 14, 8);
    stroke(2, 4, 14, 12);
    EXPECT_TRUE(isBlank(*canvas->getSnapshot(1)));

    journal.clear();
    // With no outline to remove the call does nothing and, above all, reports no end of drawing.
    canvas->clearDrawing();
    EXPECT_TRUE(journal.empty());
}

TEST_F(CanvasTest, AClearDisposesTheOutlineAndTheNextDrawingTakesANewLayer) {
    canvas->setDrawing(
        std::make_shared<native::Bitmap>(native::BitmapData::create(2, 2, true, 0xFF000000)));
    const auto first = canvas->outlineLayerOrNull();
    canvas->clear();
    // Unlike laying in a drawing, a clear reports false, so a listener can take it as a change to
    // the picture.
    EXPECT_EQ(journal.back(), "ended");
    EXPECT_TRUE(first->disposed());
    EXPECT_TRUE(isBlank(*canvas->getSnapshot(1)));
    canvas->setDrawing(
        std::make_shared<native::Bitmap>(native::BitmapData::create(2, 2, true, 0xFF000000)));
    EXPECT_NE(canvas->outlineLayerOrNull(), first);
    EXPECT_EQ(paintAlpha(7, 7), 255u);
}

TEST_F(CanvasTest, StrokesStartOnlyWithinTheClipWidthAndNotWhileHidden) {
    canvas->clipWidth(8);
    EXPECT_EQ(canvas->surface()->inputArea(), canvas->clipRect());
    // The stroke starts at 12, beyond the clip width of 8, and is ignored from its first event.
    stroke(12, 8, 14, 8);
    EXPECT_TRUE(journal.empty());
    stroke(4, 8, 6, 8);
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "ended"}));
    // Only the input is narrowed: the mask keeps the full 16, so paint already under the clipped
    // part stays in view.
    EXPECT_EQ(canvas->canvasMask()->getBounds(canvas.get()).width, 16);

    journal.clear();
    canvas->setVisible(false);
    EXPECT_FALSE(canvas->surface()->enabled());
    stroke(4, 8, 6, 8);
    EXPECT_TRUE(journal.empty());
    canvas->setVisible(true);
    EXPECT_TRUE(canvas->surface()->enabled());

    // The call through the base class must reach the canvas's own setVisible, or code that knows
    // it only as a display object would hide it and leave its surface taking input.
    native::DisplayObject& asDisplayObject = *canvas;
    asDisplayObject.setVisible(false);
    EXPECT_FALSE(canvas->surface()->enabled());
}

TEST_F(CanvasTest, RoutedDrawReportsGoStraightIntoTheOwnersSignals) {
    signals::Signal<> started;
    signals::Signal<bool> ended;
    std::vector<std::string> routed;
    started.add({this, 1}, [&] { routed.push_back("started"); });
    ended.add({this, 1},
              [&](bool wasDrawing) { routed.push_back(wasDrawing ? "ended, drawing" : "ended"); });
    canvas->routeDrawSignals(started, ended);
    stroke(4, 8, 6, 8);
    canvas->clear();
    EXPECT_EQ(routed, (std::vector<std::string>{"started", "ended", "ended"}));
    // Routing replaces the canvas's own signals: the listeners added in SetUp hear nothing, so an
    // owner has to route before others subscribe.
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace app
