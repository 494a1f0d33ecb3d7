#include "sketchwell/tools/BrushTool.h"
#include "sketchwell/tools/EraserTool.h"

#include "tests/sketchwell/Painting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sketchwell {
namespace {

using testing::alphaAt;
using testing::alphaPicture;
using testing::isBlank;
using testing::Painting;
using testing::rgbAt;

class LineToolsTest : public ::testing::Test {
protected:
    std::shared_ptr<Layer> newestLayer() const {
        const auto created = painting.surface->createdLayers(0);
        return created.empty() ? nullptr : created.back();
    }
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

    painting.frames(1);
    EXPECT_EQ(alphaAt(*layer->bitmapData(), 3, 8), 255u);
    EXPECT_TRUE(layer->graphicContainer().localBounds().isEmpty());
    painting.release(14, 8);
}

TEST_F(LineToolsTest, TheLastStretchToTheReleaseIsNotDrawn) {
    brush.setSize(2);
    painting.surface->setTool(&brush);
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
    brush.setAlpha(0.25);
    EXPECT_DOUBLE_EQ(layer->alpha(), 0.25);
    painting.release(8, 8);
}

TEST_F(LineToolsTest, AToolWithoutAColourReadsZeroAndBakesThroughTheIdentity) {
    EXPECT_EQ(brush.colour(), 0u);
    EXPECT_TRUE(brush.colourTransform().isIdentity());
    brush.setColour(0xAB123456);
    EXPECT_EQ(brush.colour(), 0x123456u);
}

TEST_F(LineToolsTest, TheEraserRemovesPaintUnderItsLineButSparesALockedOutline) {
    auto& surface = *painting.surface;
    surface.baseLayerOrNull(0)->bitmapData()->fillRect({0, 0, 16, 16}, 0xFFFF0000);
    LayerOptions outlineOptions;
    outlineOptions.depth = 1;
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
    EXPECT_EQ(eraser.layer(), outline);
    painting.release(14, 8);

    EXPECT_EQ(alphaAt(paint, 3, 8), 0u);
    EXPECT_EQ(alphaAt(paint, 11, 8), 0u);
    EXPECT_EQ(alphaAt(paint, 3, 2), 255u);
    EXPECT_EQ(alphaAt(paint, 3, 14), 255u);
    EXPECT_EQ(alphaPicture(*outline->bitmapData())[8], ".......##.......");
    EXPECT_EQ(outline->graphicContainer().numChildren(), 0);
}

TEST_F(LineToolsTest, TheEraserReachesTheBaseLayersOfEveryDepth) {
    auto& surface = *painting.surface;
    LayerOptions upper;
    upper.depth = 1;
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

} // namespace
} // namespace sketchwell
