/*
 * Drives strokes on a stage with a simulated pointer and checks what tools and listeners hear, and
 * which layers and pixels remain. The recording tools and the fixture's signal listeners write
 * into one shared log, so its order shows who hears of a step first. Brush and eraser strokes
 * serve where real pixels or layers matter, and other tests ask the surface for layers without a
 * stroke. A test that reads the log for a second stroke clears it first.
 */
#include "sketchwell/Sketchwell.h"

#include "tests/sketchwell/Painting.h"

#include "sketchwell/tools/BrushTool.h"
#include "sketchwell/tools/EraserTool.h"

#include "platform/native/Shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sketchwell {
namespace {

using native::Rectangle;
using testkit::alphaAt;
using testkit::isBlank;
using testkit::Painting;
using testkit::rgbAt;

// A tool that writes what it is told into a log, and takes a layer at every start.
class RecordingTool : public BaseTool {
public:
    RecordingTool(std::string name, std::vector<std::string>& log)
        : _name(std::move(name)), _log(log) {}
    LayerOptions& options() { return _layerOptions; }
    const std::string& name() const { return _name; }

protected:
    void start(int32_t) override {
        _log.push_back(_name + " start");
        _layer = invokeLayerFactory();
    }
    void update(int32_t) override { _log.push_back(_name + " update"); }
    void end(int32_t, bool) override {
        _log.push_back(_name + " end");
        // After a stroke that ends normally layer() is null. A stroke that is cut off does not
        // come through here and logs no end.
        _layer.reset();
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// Member order matters. The log comes first because the tools and listeners write into it, and the
// painting comes last so that it is destroyed first, while the tools its surface may point to are
// still alive.
class SketchwellTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& surface = *painting.surface;
        surface.onDrawStarted().add(signals::ListenerKey(this, 1),
                                    [this] { log.push_back("drawStarted"); });
        surface.onDrawUpdated().add(signals::ListenerKey(this, 2),
                                    [this] { log.push_back("drawUpdated"); });
        surface.onDrawEnded().add(signals::ListenerKey(this, 3), [this] {
            // The tool is read while the signal runs, so the entry shows whether a waiting tool
            // has already taken over. The cast gives null for a brush, an eraser or no tool.
            const auto* current = dynamic_cast<const RecordingTool*>(painting.surface->tool());
            log.push_back("drawEnded, current " +
                          (current ? current->name() : std::string("none")));
        });
    }

    std::vector<std::string> log;
    RecordingTool pen{"pen", log};
    RecordingTool marker{"marker", log};
    RecordingTool chalk{"chalk", log};
    BrushTool brush;
    EraserTool eraser;
    Painting painting;
};

TEST_F(SketchwellTest, RelaysAStrokeAfterTheToolHasHandledEachReport) {
    painting.surface->setTool(&pen);
    painting.tap(4, 4, 1);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "pen start",
                       "drawStarted",
                       "pen update",
                       "drawUpdated",
                       "pen end",
                       "drawEnded, current pen",
                   }));
    EXPECT_FALSE(painting.surface->isDrawing());
}

TEST_F(SketchwellTest, AToolChangeDuringAStrokeWaitsForItsEndAndASecondOneActsAtOnce) {
    painting.surface->setTool(&pen);
    painting.press(4, 4);
    // The running stroke keeps its tool, so the pen still gets its end. The marker takes over
    // between that end and drawEnded, whose listener already sees it as current.
    painting.surface->setTool(&marker);
    EXPECT_EQ(painting.surface->tool(), &pen);
    painting.release(4, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"pen start", "drawStarted", "pen end",
                                             "drawEnded, current marker"}));

    log.clear();
    painting.press(4, 4);
    painting.surface->setTool(&pen);
    // The first change only waits; this second one cuts the stroke off and replaces the waiting
    // pen, which is never current. The marker gets no end call, and the frame and release that
    // follow add nothing to the log.
    painting.surface->setTool(&chalk);
    EXPECT_EQ(painting.surface->tool(), &chalk);
    painting.frames(1);
    painting.release(4, 4);
    EXPECT_EQ(
        log, (std::vector<std::string>{"marker start", "drawStarted", "drawEnded, current chalk"}));
}

TEST_F(SketchwellTest, AStrokeCutOffByDisablingEndsThereAndAToolPickedDuringItDrawsTheNext) {
    painting.surface->setTool(&pen);
    painting.press(4, 4);
    painting.surface->setTool(&marker);
    painting.surface->setEnabled(false);
    EXPECT_FALSE(painting.surface->isDrawing());
    EXPECT_EQ(painting.surface->tool(), &marker);
    EXPECT_EQ(log.back(), "drawEnded, current marker");
    // The pointer goes up while the surface is disabled, and the next tap must still start and end
    // a stroke of its own.
    painting.release(4, 4);

    log.clear();
    painting.surface->setEnabled(true);
    painting.tap(4, 4);
    EXPECT_FALSE(painting.surface->isDrawing());
    EXPECT_EQ(log.front(), "marker start");
    EXPECT_EQ(log.back(), "drawEnded, current marker");
}

TEST_F(SketchwellTest, AStrokeCutOffByASecondToolChangeEndsThereAndTheNewToolDrawsTheNext) {
    painting.surface->setTool(&pen);
    painting.press(4, 4);
    painting.surface->setTool(&marker);
    painting.surface->setTool(&chalk);
    EXPECT_FALSE(painting.surface->isDrawing());
    EXPECT_EQ(log.back(), "drawEnded, current chalk");
    painting.release(4, 4);

    log.clear();
    painting.tap(4, 4);
    EXPECT_EQ(log.front(), "chalk start");
    EXPECT_EQ(log.back(), "drawEnded, current chalk");
}

TEST_F(SketchwellTest, AttachingToTheExistingInputDoesNothingWhileDisabled) {
    painting.surface->setTool(&pen);
    // The pointer is moved but not pressed, so a stroke in the log can only come from
    // attachToExistingInput.
    painting.moveTo(5, 5);
    painting.surface->setEnabled(false);
    painting.surface->attachToExistingInput();
    EXPECT_TRUE(log.empty());

    painting.surface->setEnabled(true);
    painting.surface->attachToExistingInput();
    EXPECT_EQ(log, (std::vector<std::string>{"pen start", "drawStarted"}));
}

TEST_F(SketchwellTest, MergesTheOldestLayerIntoTheBaseWhenTheCapIsReachedAtAStrokesEnd) {
    auto& surface = *painting.surface;
    surface.setMaxLayers(3);
    brush.setSize(2);
    surface.setTool(&brush);
    const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (int stroke = 0; stroke < 3; ++stroke) {
        brush.setColour(colours[stroke]);
        painting.tap(3 + 5 * stroke, 8);
        // The count goes 1, 2, 2: the third stroke brings the depth to its cap of 3, and at its
        // end the oldest layer, the red one, goes into the base.
        EXPECT_EQ(surface.createdLayers(0).size(), stroke < 2 ? std::size_t(stroke + 1) : 2u);
    }
    const auto& base = *surface.baseLayerOrNull(0)->bitmapData();
    EXPECT_EQ(rgbAt(base, 3, 8), 0xFF0000u);
    EXPECT_EQ(alphaAt(base, 8, 8), 0u);
    EXPECT_EQ(rgbAt(*surface.createdLayers(0)[0]->bitmapData(), 8, 8), 0x00FF00u);
    EXPECT_EQ(rgbAt(*surface.createdLayers(0)[1]->bitmapData(), 13, 8), 0x0000FFu);
}

TEST_F(SketchwellTest, MergingKeepsTheMergedLayersAlpha) {
    auto& surface = *painting.surface;
    // With a cap of 1 the stroke's own layer reaches the cap at once and goes into the empty base,
    // where its alpha must stay near 0.5 * 255.
    surface.setMaxLayers(1);
    brush.setSize(4);
    brush.setColour(0xFF0000);
    brush.setAlpha(0.5);
    surface.setTool(&brush);
    painting.tap(8, 8);
    EXPECT_TRUE(surface.createdLayers(0).empty());
    EXPECT_NEAR(double(alphaAt(*surface.baseLayerOrNull(0)->bitmapData(), 8, 8)), 128.0, 2.0);
}

TEST_F(SketchwellTest, TheEraserTakesTheTopLayerAndNeverMerges) {
    auto& surface = *painting.surface;
    surface.setMaxLayers(1);
    // Without a new layer the pen draws on what is already there, so no created layer exists when
    // the eraser's turn comes and the base is the top layer.
    pen.options().needsNewLayer = false;
    surface.setTool(&pen);
    painting.tap(4, 4);
    EXPECT_EQ(pen.layer(), nullptr);
    EXPECT_TRUE(surface.createdLayers(0).empty());

    eraser.setSize(4);
    surface.setTool(&eraser);
    painting.press(8, 8);
    EXPECT_EQ(eraser.layer(), surface.baseLayerOrNull(0));
    painting.release(8, 8);
    EXPECT_TRUE(surface.createdLayers(0).empty());
}

TEST_F(SketchwellTest, DepthMinusOneIsTheHighestDepthThatExists) {
    auto& surface = *painting.surface;
    LayerOptions highest;
    highest.depth = -1;
    // Without a new layer the request only looks up the top layer, so the same options serve three
    // times: they find the base of depth 0, then the layer created at depth 1, then, after
    // clearing, the base of depth 1.
    highest.needsNewLayer = false;
    EXPECT_EQ(surface.getLayer(highest), surface.baseLayerOrNull(0));

    LayerOptions outline;
    outline.depth = 1;
    const auto outlineLayer = surface.getLayer(outline);
    EXPECT_EQ(surface.getLayer(highest), outlineLayer);
    surface.clear();
    EXPECT_EQ(surface.getLayer(highest), surface.baseLayerOrNull(1));
}

TEST_F(SketchwellTest, LinksEveryLayerTopToBottomInDrawingOrder) {
    auto& surface = *painting.surface;
    // Depth 2 is made before depth 1, so depth 1 has to be slotted in between two existing depths
    // and the links across the gap rewritten. Within a depth the newest layer is on top and the
    // base at the bottom.
    LayerOptions options;
    options.depth = 2;
    const auto a = surface.getLayer(options);
    const auto b = surface.getLayer(options);
    options.depth = 0;
    const auto c = surface.getLayer(options);
    options.depth = 1;
    const auto d = surface.getLayer(options);

    const std::vector<Layer*> expected = {b.get(),
                                          a.get(),
                                          surface.baseLayerOrNull(2).get(),
                                          d.get(),
                                          surface.baseLayerOrNull(1).get(),
                                          c.get(),
                                          surface.baseLayerOrNull(0).get()};
    std::vector<Layer*> walked;
    for (auto layer = b; layer; layer = layer->layerBelow.lock()) {
        walked.push_back(layer.get());
    }
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(surface.depths(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(SketchwellTest, AFullDepthHandsOutItsTopLayer) {
    auto& surface = *painting.surface;
    surface.setMaxLayers(2);
    const LayerOptions options;
    const auto first = surface.getLayer(options);
    const auto second = surface.getLayer(options);
    EXPECT_NE(first, second);
    // The cap counts created layers, not the base: two are handed out, and the third request gets
    // the second again.
    EXPECT_EQ(surface.getLayer(options), second);
}

TEST_F(SketchwellTest, FlattenMergesEveryCreatedLayerOldestFirst) {
    auto& surface = *painting.surface;
    const LayerOptions options;
    const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    std::vector<std::shared_ptr<Layer>> created;
    for (const uint32_t c : colours) {
        created.push_back(surface.getLayer(options));
        // The layer is already in the vector, so the widths are 8, 12 and 16 and each rectangle
        // covers those before it.
        created.back()->bitmapData()->fillRect({0, 0, 4 + 4 * int(created.size()), 4}, c);
    }
    surface.flattenDepth(0);
    surface.flattenDepth(7); // no such depth

    EXPECT_TRUE(surface.createdLayers(0).empty());
    for (const auto& layer : created) {
        EXPECT_TRUE(layer->disposed());
        EXPECT_EQ(layer->parent(), nullptr);
    }
    const auto& base = *surface.baseLayerOrNull(0)->bitmapData();
    // All three rectangles cover (1, 1), so blue means the newest was merged last; the other way
    // round it would be red. Only the third reaches x = 13.
    EXPECT_EQ(base.getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_EQ(base.getPixel32(13, 1), 0xFF0000FFu);
    EXPECT_EQ(alphaAt(base, 1, 6), 0u);
}

TEST_F(SketchwellTest, ClearKeepsTheDepthsAndEmptiesTheirBaseLayers) {
    auto& surface = *painting.surface;
    LayerOptions options;
    options.depth = 1;
    const auto held = surface.getLayer(options);
    surface.baseLayerOrNull(0)->bitmapData()->fillRect({0, 0, 16, 16}, 0xFFFF0000);

    surface.clear();
    EXPECT_EQ(surface.depths(), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(held->disposed());
    EXPECT_TRUE(surface.createdLayers(1).empty());
    EXPECT_TRUE(isBlank(*surface.baseLayerOrNull(0)->bitmapData()));
    held->draw(); // a tool that still holds it is ignored
}

TEST_F(SketchwellTest, SnapshotsAreSizedFromTheViewportCornerAndScale) {
    struct Case {
        Rectangle viewport;
        double scale;
        int width;
        int height;
    };
    // The size is scaled and the corner then added unscaled: 400 * 0.25 - 2 = 98 and 300 * 0.25 -
    // 2 = 73, or 10 * 0.5 + 3 = 8 and 10 * 0.5 + 1 = 6.
    const Case cases[] = {
        {{-2, -2, 400, 300}, 0.25, 98, 73},
        {{0, 0, 16, 16}, 1, 16, 16},
        {{3, 1, 10, 10}, 0.5, 8, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        const Sketchwell surface(c.viewport);
        const auto snapshot = surface.createSnapshot(c.scale);
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(snapshot->width(), c.width);
        EXPECT_EQ(snapshot->height(), c.height);
    }
}

TEST_F(SketchwellTest, ASnapshotShowsEveryLayerWithItsLiveContentAtScale) {
    auto& surface = *painting.surface;
    surface.baseLayerOrNull(0)->bitmapData()->fillRect({0, 0, 8, 8}, 0xFFFF0000);
    LayerOptions options;
    options.depth = 1;
    const auto top = surface.getLayer(options);
    auto live = std::make_shared<native::Shape>();
    live->graphics().beginFill(0x0000FF, 1);
    live->graphics().drawRect(8, 8, 8, 8);
    live->graphics().endFill();
    // The blue square stays live and is not baked, so it appears only if the snapshot renders live
    // content too.
    top->enterEditMode(live);

    const auto snapshot = surface.createSnapshot(0.25);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(testkit::alphaPicture(*snapshot),
              (std::vector<std::string>{"##..", "##..", "..##", "..##"}));
    EXPECT_EQ(snapshot->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(snapshot->getPixel32(3, 3), 0xFF0000FFu);
}

TEST_F(SketchwellTest, APressOnALiveItemOfAnInteractiveLayerStartsNoStroke) {
    auto& surface = *painting.surface;
    surface.setTool(&pen);
    LayerOptions options;
    options.interactive = true;
    const auto layer = surface.getLayer(options);
    auto item = std::make_shared<native::Sprite>();
    item->graphics().beginFill(0x00FF00, 1);
    item->graphics().drawRect(0, 0, 4, 4);
    item->graphics().endFill();
    layer->enterEditMode(item);

    // The item covers 0 to 4 both ways, so this tap hits it. The tap at (10, 10) misses it and
    // draws, although the interactive layer is still there.
    painting.tap(2, 2);
    EXPECT_TRUE(log.empty());
    painting.tap(10, 10);
    EXPECT_EQ(log.front(), "pen start");
}

TEST(SketchwellLifetime, AToolThatGoesFirstIsForgotten) {
    // The painting outlives the brush, the reverse of the fixture's order. The surface is given a
    // plain pointer, so it has to be dropped when the brush is destroyed, or the tap would reach a
    // dead tool.
    Painting painting;
    {
        BrushTool brush;
        painting.surface->setTool(&brush);
    }
    EXPECT_EQ(painting.surface->tool(), nullptr);
    painting.tap(4, 4);
}

} // namespace
} // namespace sketchwell
