/*
 * Draws and erases lines on a small surface and checks pixels, live graphics and layer ownership.
 * Both tools collect a stroke as live graphics in a layer and bake it into bitmaps from the
 * eleventh update on, or earlier when the stroke ends or is cut off. The brush adds paint to its
 * layer, while the eraser removes it from unlocked layers across depths. The start of a stroke
 * counts as one update and each frame adds another, so the frame counts here are chosen around
 * that limit.
 */
#include "sketchwell/tools/BrushTool.h"
#include "sketchwell/tools/EraserTool.h"

#include "tests/sketchwell/Painting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sketchwell {
namespace {

using testkit::alphaAt;
using testkit::alphaPicture;
using testkit::countPixels;
using testkit::isBlank;
using testkit::liveChildren;
using testkit::Painting;
using testkit::rgbAt;

constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

// A surface and tools of their own, for cases that each need a fresh surface: a stroke cut off
// leaves the surface drawing until a later stroke ends, so a tool set then would only wait.
struct Bench {
    BrushTool brush;
    EraserTool eraser;
    Painting painting;
};

class LineToolsTest : public ::testing::Test {
protected:
    std::shared_ptr<Layer> newestLayer() const {
        const auto created = painting.surface->createdLayers(0);
        return created.empty() ? nullptr : created.back();
    }
    // Moves the pointer in one step and lets the frames carry the eased point after it, so the
    // line's length depends on the frame count as well as on the end position.
    void strokeAcross(double fromX, double toX, double y, int frames) {
        painting.press(fromX, y);
        painting.moveTo(toX, y);
        painting.frames(frames);
        painting.release(toX, y);
    }

    BrushTool brush;
    EraserTool eraser;
    Painting painting;
};

TEST_F(LineToolsTest, ATapLeavesARoundDotOfTheToolsSizeAndDropsTheLayer) {
    brush.setSize(8);
    brush.setColour(0xFF0000);
    painting.surface->setTool(&brush);
    painting.tap(8, 8);

    // The surface still lists the layer after the tool has dropped it, which is how the tests
    // reach the finished paint.
    const auto layer = newestLayer();
    ASSERT_NE(layer, nullptr);
    const auto& bitmap = *layer->bitmapData();
    EXPECT_EQ(bitmap.getPixel32(8, 8), 0xFFFF0000u);
    for (const auto& [x, y] : {std::pair{6, 8}, {10, 8}, {8, 6}, {8, 10}}) {
        EXPECT_EQ(alphaAt(bitmap, x, y), 255u) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{1, 8}, {15, 8}, {8, 1}, {8, 15}, {2, 2}, {14, 14}}) {
        EXPECT_EQ(alphaAt(bitmap, x, y), 0u) << x << "," << y;
    }
    EXPECT_EQ(brush.layer(), nullptr);
    EXPECT_EQ(layer->graphicContainer().numChildren(), 0);
}

TEST_F(LineToolsTest, AStrokeIsLiveUntilItsEleventhUpdateBakesIt) {
    brush.setSize(2);
    painting.surface->setTool(&brush);
    painting.press(2, 8);
    painting.moveTo(14, 8);
    painting.frames(9); // with the start's own update: ten updates
    const auto layer = brush.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(isBlank(*layer->bitmapData()));
    EXPECT_FALSE(layer->graphicContainer().localBounds().isEmpty());

    // This is update eleven: the paint moves from the container to the bitmap, and the live
    // graphics become empty although the stroke is still held.
    painting.frames(1);
    EXPECT_EQ(alphaAt(*layer->bitmapData(), 3, 8), 255u);
    EXPECT_TRUE(layer->graphicContainer().localBounds().isEmpty());
    painting.release(14, 8);
}

TEST_F(LineToolsTest, TheLastStretchToTheReleaseIsNotDrawn) {
    brush.setSize(2);
    painting.surface->setTool(&brush);
    // Four frames take the point from 2 to 5, 7.25, 8.94 and 10.2. The release at 14 adds no
    // segment, so pixel 13 stays clear.
    strokeAcross(2, 14, 8, 4);
    const auto layer = newestLayer();
    ASSERT_NE(layer, nullptr);
    const auto& bitmap = *layer->bitmapData();
    EXPECT_EQ(alphaAt(bitmap, 5, 8), 255u);
    EXPECT_EQ(alphaAt(bitmap, 13, 8), 0u);
}

TEST_F(LineToolsTest, SettingABrushsAlphaWhileItHoldsALayerFadesThatLayerAtOnce) {
    painting.surface->setTool(&brush);
    painting.press(8, 8);
    const auto layer = brush.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_DOUBLE_EQ(layer->alpha(), 1.0);
    // The alpha belongs to the layer as a whole, so changing it also affects what the stroke has
    // already drawn.
    brush.setAlpha(0.25);
    EXPECT_DOUBLE_EQ(layer->alpha(), 0.25);
    painting.release(8, 8);
}

TEST_F(LineToolsTest, AToolWithoutAColourReadsZeroAndBakesThroughTheIdentity) {
    EXPECT_EQ(brush.colour(), 0u);
    EXPECT_TRUE(brush.colourTransform().isIdentity());
    // The colour keeps the low 24 bits, so the 0xAB on top is dropped.
    brush.setColour(0xAB123456);
    EXPECT_EQ(brush.colour(), 0x123456u);
}

TEST_F(LineToolsTest, TheEraserRemovesPaintUnderItsLineButSparesALockedOutline) {
    auto& surface = *painting.surface;
    surface.baseLayerOrNull(0)->bitmapData()->fillRect({0, 0, 16, 16}, 0xFFFF0000);
    LayerOptions outlineOptions;
    outlineOptions.depth = 1;
    // The outline lies at a higher depth than the paint and covers columns 7 and 8.
    const auto outline = surface.getLayer(outlineOptions);
    outline->bitmapData()->fillRect({7, 0, 2, 16}, 0xFF000000);
    outline->setLocked(true);

    eraser.setSize(4);
    surface.setTool(&eraser);
    painting.press(2, 8);
    painting.moveTo(14, 8);
    painting.frames(10); // the eleventh update erases
    const auto& paint = *surface.baseLayerOrNull(0)->bitmapData();
    EXPECT_EQ(alphaAt(paint, 3, 8), 0u);
    // The eraser holds the locked outline as the layer for its live line, yet the lock still keeps
    // that layer's own pixels from being erased.
    EXPECT_EQ(eraser.layer(), outline);
    painting.release(14, 8);

    EXPECT_EQ(alphaAt(paint, 3, 8), 0u);
    EXPECT_EQ(alphaAt(paint, 11, 8), 0u);
    // The line is 4 wide around y 8, so rows 2 and 14 lie outside it and keep their paint.
    EXPECT_EQ(alphaAt(paint, 3, 2), 255u);
    EXPECT_EQ(alphaAt(paint, 3, 14), 255u);
    EXPECT_EQ(alphaPicture(*outline->bitmapData())[8], ".......##.......");
    EXPECT_EQ(outline->graphicContainer().numChildren(), 0);
}

TEST_F(LineToolsTest, TheEraserReachesTheBaseLayersOfEveryDepth) {
    auto& surface = *painting.surface;
    LayerOptions upper;
    upper.depth = 1;
    // Without the need for a new layer, the surface hands out the base layer of depth 1, so
    // createdLayers(1) stays empty to the end.
    upper.needsNewLayer = false;
    surface.getLayer(upper)->bitmapData()->fillRect({0, 0, 16, 16}, 0xFF0000FF);
    surface.baseLayerOrNull(0)->bitmapData()->fillRect({0, 0, 16, 16}, 0xFFFF0000);

    eraser.setSize(6);
    surface.setTool(&eraser);
    painting.tap(8, 8);
    EXPECT_EQ(alphaAt(*surface.baseLayerOrNull(1)->bitmapData(), 8, 8), 0u);
    EXPECT_EQ(alphaAt(*surface.baseLayerOrNull(0)->bitmapData(), 8, 8), 0u);
    EXPECT_EQ(alphaAt(*surface.baseLayerOrNull(0)->bitmapData(), 1, 1), 255u);
    EXPECT_TRUE(surface.createdLayers(1).empty());
}

// A change during a stroke waits for its end; a second one takes effect at once and cuts the
// stroke off.
TEST_F(LineToolsTest, ABrushStrokeCutOffMidDragIsBakedSoALaterEraserStrokeErasesIt) {
    auto& surface = *painting.surface;
    brush.setSize(2);
    surface.setTool(&brush);
    painting.press(2, 8);
    painting.moveTo(14, 8);
    painting.frames(4);
    const auto layer = brush.layer();
    ASSERT_NE(layer, nullptr);

    // The first call is put off because a stroke is running; the repeated call forces the change.
    // Only five updates have passed, so the bake comes from the cut-off and not from the update
    // limit.
    surface.setTool(&eraser);
    surface.setTool(&eraser);
    painting.release(14, 8);
    EXPECT_EQ(brush.layer(), nullptr);
    EXPECT_EQ(layer->graphicContainer().numChildren(), 0);
    EXPECT_EQ(alphaAt(*layer->bitmapData(), 3, 8), 255u);

    eraser.setSize(6);
    // Twelve frames bring the eraser to about x 13.6, past the brush's end near 10.2. At size 6 it
    // covers the whole 2-wide line, so the snapshot must be blank.
    strokeAcross(2, 14, 8, 12);
    EXPECT_EQ(liveChildren(surface), 0);
    EXPECT_TRUE(isBlank(*surface.createSnapshot()));
}

// The eraser's tip is white: left live in its target, it would show over the picture, and a
// merge at the cap would bake it into the base as paint.
TEST_F(LineToolsTest, ACutOffEraserLeavesNoWhiteBehindEvenAfterAMergeAtTheCap) {
    struct Case {
        const char* name;
        bool hasOutline;
    };
    for (const Case& c : {Case{"over paint", false}, Case{"over a locked outline", true}}) {
        SCOPED_TRACE(c.name);
        Bench bench;
        auto& surface = *bench.painting.surface;
        // The low cap makes the tap at the end of the test push the earlier brush layer into the
        // base, which is when a leftover white tip would turn into paint.
        surface.setMaxLayers(2);
        surface.baseLayerOrNull(0)->bitmapData()->fillRect({0, 0, 16, 16}, 0xFFFF0000);
        std::shared_ptr<Layer> outline;
        if (c.hasOutline) {
            LayerOptions outlineOptions;
            outlineOptions.depth = 1;
            outline = surface.getLayer(outlineOptions);
            outline->bitmapData()->fillRect({7, 0, 2, 16}, 0xFF000000);
            outline->setLocked(true);
        }
        bench.brush.setSize(2);
        bench.brush.setColour(0x0000FF);
        surface.setTool(&bench.brush);
        bench.painting.tap(8, 2); // the layer that the cap merges

        bench.eraser.setSize(4);
        surface.setTool(&bench.eraser);
        bench.painting.press(2, 8);
        bench.painting.moveTo(14, 8);
        // Seven updates, short of eleven, so the erased pixel at (3, 8) below shows that the
        // cut-off itself applied the stroke.
        bench.painting.frames(6);
        const auto target = bench.eraser.layer();
        // The eraser borrows an existing layer: the outline when there is one, otherwise the layer
        // made by the brush's tap.
        ASSERT_EQ(target, c.hasOutline ? outline : surface.createdLayers(0)[0]);
        surface.setTool(&bench.brush);
        surface.setTool(&bench.brush);
        bench.painting.release(14, 8);
        EXPECT_EQ(bench.eraser.layer(), nullptr);
        EXPECT_EQ(target->graphicContainer().numChildren(), 0);
        const auto& paint = *surface.baseLayerOrNull(0)->bitmapData();
        EXPECT_EQ(alphaAt(paint, 3, 8), 0u);
        EXPECT_EQ(alphaAt(paint, 3, 14), 255u);

        bench.painting.tap(8, 14);
        // One created layer remains after the second tap, and the first tap's blue now reads from
        // the base at (8, 2), so the merge did take place.
        ASSERT_EQ(surface.createdLayers(0).size(), 1u);
        EXPECT_EQ(countPixels(paint, OPAQUE_WHITE), 0);
        EXPECT_EQ(alphaAt(paint, 3, 8), 0u);
        EXPECT_EQ(rgbAt(paint, 8, 2), 0x0000FFu);
        EXPECT_EQ(liveChildren(surface), 0);
        EXPECT_EQ(countPixels(*surface.createSnapshot(), OPAQUE_WHITE), 0);
        if (outline) {
            EXPECT_EQ(alphaPicture(*outline->bitmapData())[8], ".......##.......");
        }
    }
}

// A cut-off stroke ends as at its release: nothing of it carries into the next stroke, which is
// live until its eleventh update and leaves nothing live behind.
TEST_F(LineToolsTest, TheSameToolReactivatedAfterACutOffDrawsItsNextStrokeAsUsual) {
    struct Case {
        const char* name;
        bool isEraser;
    };
    for (const Case& c : {Case{"brush", false}, Case{"eraser", true}}) {
        SCOPED_TRACE(c.name);
        Bench bench;
        auto& surface = *bench.painting.surface;
        surface.baseLayerOrNull(0)->bitmapData()->fillRect({0, 0, 16, 16}, 0xFFFF0000);
        // The conditional needs one common type for its two branches, hence the casts to the
        // shared base.
        BezierLineTool& tool = c.isEraser ? static_cast<BezierLineTool&>(bench.eraser)
                                          : static_cast<BezierLineTool&>(bench.brush);
        tool.setSize(2);
        // The eraser must keep its own tip colour, since the same call gives the brush its blue.
        tool.setColour(c.isEraser ? EraserTool::TIP_COLOUR : 0x0000FF);
        surface.setTool(&tool);
        bench.painting.press(2, 3);
        bench.painting.moveTo(14, 3);
        // This stroke stops after seven updates. If that count carried over, the next stroke would
        // bake at its fourth update, and the check after ten would find it baked already.
        bench.painting.frames(6);
        surface.setEnabled(false);
        surface.setEnabled(true);
        // Lifts the pointer that was still down when the surface was disabled, so the next press
        // begins a new stroke.
        bench.painting.release(14, 3);

        bench.painting.press(2, 12);
        bench.painting.moveTo(14, 12);
        bench.painting.frames(9); // with the start's own update: ten updates
        const auto layer = tool.layer();
        ASSERT_NE(layer, nullptr);
        // Baked means opposite things here: the brush makes the pixel opaque on its layer, the
        // eraser clears it in the red base.
        const auto isBaked = [&] {
            return alphaAt(*layer->bitmapData(), 3, 12) == (c.isEraser ? 0u : 255u);
        };
        EXPECT_FALSE(isBaked());
        bench.painting.frames(1);
        EXPECT_TRUE(isBaked());
        bench.painting.release(14, 12);
        EXPECT_EQ(tool.layer(), nullptr);
        EXPECT_EQ(liveChildren(surface), 0);
    }
}

} // namespace
} // namespace sketchwell
