/*
 * Renders the long vertical line at half size and checks its extent, its single colour and the way
 * it bends to the left at mid height. The bend is found by scanning single pixel rows from the
 * left, then comparing the row at y = 0 with rows further up and down.
 */
#include "app/assets/clips/ui/Curveline01FC.h"

#include "tests/app/assets/ui/UiClipTestKit.h"

#include <gtest/gtest.h>

using app::Curveline01FC;

namespace {

// The whole line at half size, its origin in the middle.
constexpr app::testkit::View VIEW{80, 700, 0.5, 40, 350};

// The leftmost painted pixel of the row at the line's own y, in its units.
double leftEdgeAt(const native::BitmapData& bitmap, double y) {
    // With this view y = -500 reads row 350 - 250 = 100, and a hit in column 30 comes back as (30
    // - 40) / 0.5 = -20.
    const int py = int(VIEW.originY + y * VIEW.scale);
    for (int x = 0; x < bitmap.width(); ++x) {
        if ((bitmap.getPixel32(x, py) >> 24) > 0x80) {
            return (x - VIEW.originX) / VIEW.scale;
        }
    }
    // Far to the right of any real edge, so an unpainted row at the handle fails the comparison.
    return 1e9;
}

} // namespace

TEST(Curveline01FC, SpansItsNaturalHeightAboutItsVerticalCentre) {
    Curveline01FC line;
    EXPECT_EQ(Curveline01FC::NATURAL_HEIGHT, 1280);
    const native::Rectangle painted =
        app::testkit::paintedBounds(*app::testkit::render(line, VIEW), VIEW);
    EXPECT_NEAR(painted.y, -Curveline01FC::NATURAL_HEIGHT / 2, 2);
    EXPECT_NEAR(painted.bottom(), Curveline01FC::NATURAL_HEIGHT / 2, 2);
    // A few units wide, along x = 0.
    EXPECT_LT(painted.width, 60);
    EXPECT_LT(painted.x, 0);
    EXPECT_GT(painted.right(), 0);
}

TEST(Curveline01FC, IsDrawnInOneColourSoItsTintReplacesItWhole) {
    Curveline01FC line;
    const auto bitmap = app::testkit::render(line, VIEW);
    const app::testkit::ColourCount count =
        app::testkit::countOffColour(*bitmap, Curveline01FC::COLOUR);
    // The line covers about 640 rows, so this asks for a little over three pixels a row.
    EXPECT_GT(count.seen, 2000);
    EXPECT_EQ(count.offColour, 0);
}

TEST(Curveline01FC, SwellsTowardsTheHandleAtItsMiddle) {
    Curveline01FC line;
    const auto bitmap = app::testkit::render(line, VIEW);
    const double atHandle = leftEdgeAt(*bitmap, 0);
    for (const double y : {-500.0, -300.0, 300.0, 500.0}) {
        SCOPED_TRACE(y);
        EXPECT_LT(atHandle, leftEdgeAt(*bitmap, y) - Curveline01FC::BULGE / 2);
    }
}
