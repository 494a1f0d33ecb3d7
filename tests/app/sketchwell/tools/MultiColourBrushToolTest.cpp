/*
 * Paints strokes with a brush whose colour depends on the distance from the point where the stroke
 * began, and reads the pixels back from the bitmap of the newest layer. The fixture sets colours,
 * ratios, size and scale before each test, and strokeAcross makes a complete stroke, so the bitmap
 * is read only after the release.
 */
#include "app/sketchwell/tools/MultiColourBrushTool.h"

#include "tests/sketchwell/Painting.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace app {
namespace {

using sketchwell::testkit::alphaAt;
using sketchwell::testkit::Painting;
using sketchwell::testkit::rgbAt;

constexpr uint32_t PINK = 0xF2A8C7, GREEN = 0x7DB955, YELLOW = 0xFFF068, ORANGE = 0xFF9902,
                   BLUE = 0x67C6E4, RED = 0xFF0B3B;

// Compares blue, green and red in turn and allows a difference of 3 in each. 0x67C6E4 and 0x66C8E4
// are near, with differences of 1, 2 and 0.
bool isNear(uint32_t actual, uint32_t expected) {
    for (int shift = 0; shift <= 16; shift += 8) {
        if (std::abs(int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 3) {
            return false;
        }
    }
    return true;
}

class MultiColourBrushToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each colour is given twice, for both ends of its band, and neighbouring bands share a
        // ratio. Green runs from 60 to 100 and yellow starts at 100, so there is no blend between
        // them.
        rainbow.setColours(
            {PINK, PINK, GREEN, GREEN, YELLOW, YELLOW, ORANGE, ORANGE, BLUE, BLUE, RED, RED});
        rainbow.setRatios({0, 60, 60, 100, 100, 140, 140, 180, 180, 220, 220, 255});
        rainbow.setAlphas(std::vector<double>(12, 1.0));
        rainbow.setSize(10);
        rainbow.fillScale(0.5, 0.5);
        painting.surface->setTool(&rainbow);
    }
    void strokeAcross(double fromX, double toX) {
        painting.press(fromX, 20);
        painting.moveTo(toX, 20);
        painting.frames(24);
        painting.release(toX, 20);
    }
    const native::BitmapData& newestBitmap() const {
        return *painting.surface->createdLayers(0).back()->bitmapData();
    }

    MultiColourBrushTool rainbow;
    Painting painting{{0, 0, 320, 40}};
};

TEST_F(MultiColourBrushToolTest, PaintsHardRingsAroundTheStrokesStartPoint) {
    strokeAcross(2, 318);
    const auto& bitmap = newestBitmap();
    struct Ring {
        int distance;
        uint32_t colour;
    };
    for (const Ring& ring :
         {Ring{10, PINK}, {90, PINK}, {130, GREEN}, {190, YELLOW}, {255, ORANGE}, {300, BLUE}}) {
        // The distance counts from the start of the stroke at 2, so 130 is read at x 132.
        const int x = 2 + ring.distance;
        EXPECT_EQ(alphaAt(bitmap, x, 20), 255u) << ring.distance;
        EXPECT_TRUE(isNear(rgbAt(bitmap, x, 20), ring.colour))
            << ring.distance << ": " << std::hex << rgbAt(bitmap, x, 20);
    }
    // After the release the stroke is in the bitmap alone, with nothing left live on the layer.
    EXPECT_EQ(painting.surface->createdLayers(0).back()->graphicContainer().numChildren(), 0);
}

TEST_F(MultiColourBrushToolTest, CentresEachStrokesRingsOnItsOwnStart) {
    strokeAcross(2, 100);
    strokeAcross(300, 150);
    const auto& second = newestBitmap();
    // Measured from this stroke's start at 300, x 250 is 50 away and x 170 is 130 away. From the
    // first stroke's start at 2 they would be 248 and 168 away, both beyond pink.
    EXPECT_TRUE(isNear(rgbAt(second, 250, 20), PINK)) << std::hex << rgbAt(second, 250, 20);
    EXPECT_TRUE(isNear(rgbAt(second, 170, 20), GREEN)) << std::hex << rgbAt(second, 170, 20);
}

TEST_F(MultiColourBrushToolTest, ScalesTheGradientMatrixAgainOnEveryCall) {
    EXPECT_DOUBLE_EQ(rainbow.fillScaleX(), 0.5);
    // The factors multiply what SetUp has set: 0.5 times 0.5 gives 0.25, and 0.5 times 2 gives 1.
    rainbow.fillScale(0.5, 2);
    EXPECT_DOUBLE_EQ(rainbow.fillScaleX(), 0.25);
    EXPECT_DOUBLE_EQ(rainbow.fillScaleY(), 1.0);
    EXPECT_EQ(rainbow.colour(), 0u);
}

} // namespace
} // namespace app
