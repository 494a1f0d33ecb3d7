/*
 * Draws vector shapes into small transparent bitmaps and checks chosen pixels, then checks the
 * damage, bounds and hit tests that Graphics works out with no bitmap at all. The pixel tests
 * build a Shape through its graphics(), pass it to render() and read premultiplied values back.
 * Probes sit wholly inside or outside the paint, except where partial coverage is the point.
 */
#include "platform/native/Shape.h"

#include "tests/platform/native/NativeTestSupport.h"

#include <gtest/gtest.h>

using namespace native;
using namespace native::testkit;

namespace {

// Opaque, so the premultiplied pixel equals the plain ARGB value and can be compared exactly.
constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

// The bitmap starts fully transparent, so a pixel the shape does not touch reads back as 0.
std::shared_ptr<BitmapData> render(const Shape& shape, int w, int h,
                                   const ColorTransform* ct = nullptr) {
    auto b = BitmapData::create(w, h, true, 0);
    b->draw(shape, nullptr, ct);
    return b;
}

} // namespace

TEST(Graphics, FillsARectangleOnWholePixels) {
    Shape s;
    s.graphics().beginFill(0xFF0000);
    s.graphics().drawRect(2, 1, 4, 3);
    s.graphics().endFill();
    // The rectangle takes columns 2 to 5 and rows 1 to 3. A soft edge would give a value missing
    // from the key and show as '?'.
    EXPECT_EQ(
        picture(*render(s, 8, 5), {{0, '.'}, {RED, 'R'}}),
        (std::vector<std::string>{"........", "..RRRR..", "..RRRR..", "..RRRR..", "........"}));
}

TEST(Graphics, FillsAPathAndACircle) {
    Shape s;
    s.graphics().beginFill(0x00FF00);
    s.graphics().moveTo(0, 0);
    s.graphics().lineTo(4, 0);
    s.graphics().lineTo(4, 4); // the fill closes itself back to (0, 0)
    s.graphics().endFill();
    s.graphics().beginFill(0x0000FF);
    s.graphics().drawCircle(12, 4, 3);
    auto b = render(s, 16, 8);
    EXPECT_EQ(rawPixel(*b, 3, 1), GREEN); // inside the triangle
    EXPECT_EQ(rawPixel(*b, 0, 3), 0u);    // beyond its closing edge
    EXPECT_EQ(rawPixel(*b, 12, 4), BLUE);
    // The circle's top is at y = 4 - 3 = 1, so row 0 stays empty.
    EXPECT_EQ(rawPixel(*b, 12, 0), 0u);
    EXPECT_EQ(rawPixel(*b, 9, 0), 0u); // outside the circle, inside its square
}

TEST(Graphics, StrokesLinesWithRoundCapsAndCurvesThroughTheirMiddle) {
    Shape s;
    s.graphics().lineStyle(2, 0x0000FF);
    s.graphics().moveTo(3, 4);
    s.graphics().lineTo(13, 4);
    auto b = render(s, 16, 8);
    // Width 2 around y = 4 covers y 3 to 5, which is exactly rows 3 and 4.
    EXPECT_EQ(rawPixel(*b, 8, 3), BLUE);
    EXPECT_EQ(rawPixel(*b, 8, 4), BLUE);
    EXPECT_EQ(rawPixel(*b, 8, 2), 0u);
    EXPECT_EQ(rawPixel(*b, 8, 5), 0u);
    // The round cap reaches one unit past the end, partly covering the pixel there.
    EXPECT_GT(alphaOf(rawPixel(*b, 2, 4)), 0);
    EXPECT_LT(alphaOf(rawPixel(*b, 2, 4)), 255);
    EXPECT_EQ(rawPixel(*b, 1, 4), 0u);

    Shape curve;
    curve.graphics().lineStyle(4, 0xFF0000);
    curve.graphics().moveTo(2, 14);
    curve.graphics().curveTo(8, 2, 14, 14); // passes (8, 8), its tangent level there
    auto c = render(curve, 16, 16);
    // Half the width is 2, so around x = 8 the stroke covers y 6 to 10 and row 5 is just clear of
    // it.
    EXPECT_EQ(rawPixel(*c, 7, 7), RED);
    EXPECT_EQ(rawPixel(*c, 8, 8), RED);
    EXPECT_EQ(rawPixel(*c, 8, 5), 0u); // a curve, not lines to the control point
}

TEST(Graphics, PaintsSolidColoursThroughTheColourTransform) {
    Shape s;
    s.graphics().beginFill(0xFF0000, 0.5);
    s.graphics().drawRect(0, 0, 2, 2);
    const ColorTransform tint = ColorTransform::tint(0x00FF00);
    auto b = render(s, 2, 2, &tint);
    // A tint keeps alpha and replaces the colour; tolerance 1 for the rounding of alpha 0.5.
    const uint32_t p = rawPixel(*b, 1, 1);
    // Premultiplied full green equals the alpha: 0.5 * 255 = 127.5, which may round either way.
    EXPECT_NEAR(alphaOf(p), 128, 1);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 128, 1);
    EXPECT_EQ(p & 0xFF00FF, 0u);
}

struct GradientCase {
    const char* name;
    SpreadMethod spread;
    int distance; // pixels right of the centre
    uint32_t expected;
};

class RadialGradientLine : public ::testing::TestWithParam<GradientCase> {};

TEST_P(RadialGradientLine, ShowsHardEdgedRingsAroundItsCentre) {
    const GradientCase& k = GetParam();
    // Red to ratio 128, green from 128 on: a hard edge at radius 5.02 of a rim at 10 units.
    RadialGradient g;
    g.colors = {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00};
    g.alphas = {1, 1, 1, 1};
    g.ratios = {0, 128, 128, 255};
    g.spreadMethod = k.spread;
    // Brings the rim from SQUARE_HALF to 10 units; the translation then puts the centre at (4, 8),
    // on the line that is stroked.
    const double s = 10 / RadialGradient::SQUARE_HALF;
    g.matrix = Matrix::scaling(s, s).then(Matrix::translation(4, 8));
    Shape shape;
    // The style gives the width, 12, so the stroke is far wider than the probed row; the gradient
    // then replaces its black paint.
    shape.graphics().lineStyle(12, 0);
    shape.graphics().lineGradientStyle(g);
    shape.graphics().moveTo(0, 8);
    shape.graphics().lineTo(30, 8);
    auto b = render(shape, 32, 16);
    EXPECT_EQ(rawPixel(*b, 4 + k.distance, 8), k.expected) << k.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RadialGradientLine,
    ::testing::Values(GradientCase{"centre", SpreadMethod::Reflect, 0, RED},
                      GradientCase{"inside the edge", SpreadMethod::Reflect, 4, RED},
                      GradientCase{"outside the edge", SpreadMethod::Reflect, 5, GREEN},
                      GradientCase{"back from the rim", SpreadMethod::Reflect, 12, GREEN},
                      GradientCase{"mirrored to the centre", SpreadMethod::Reflect, 17, RED},
                      GradientCase{"forward again", SpreadMethod::Reflect, 22, RED},
                      GradientCase{"padded beyond the rim", SpreadMethod::Pad, 17, GREEN}),
    [](const auto& p) {
        // GoogleTest accepts only letters, digits and underscores here, so "inside the edge"
        // becomes "inside_the_edge". The results must stay unique within the suite.
        std::string n = p.param.name;
        for (char& ch : n) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return n;
    });

TEST(Graphics, TintsGradientStopsToo) {
    RadialGradient g;
    g.colors = {0xFF0000, 0x0000FF};
    g.alphas = {1, 1};
    g.ratios = {0, 255};
    Shape shape;
    shape.graphics().lineStyle(4, 0);
    shape.graphics().lineGradientStyle(g);
    shape.graphics().moveTo(0, 2);
    shape.graphics().lineTo(8, 2);
    const ColorTransform tint = ColorTransform::tint(0x00FF00);
    auto b = render(shape, 8, 4, &tint);
    // Both stops turn green, so every mix of them is green too and the probe needs no exact
    // position in the gradient.
    EXPECT_EQ(rawPixel(*b, 4, 2), GREEN);
}

TEST(Graphics, ReportsEachAppendAndClearAsDamageWithHalfTheStroke) {
    std::vector<Rectangle> damage;
    Graphics g([&](const Rectangle& r) { damage.push_back(r); });
    g.lineStyle(4, 0);
    g.moveTo(10, 10);
    EXPECT_TRUE(damage.empty());
    g.lineTo(20, 10);
    g.curveTo(30, 0, 40, 10);
    ASSERT_EQ(damage.size(), 2u);
    // The segment's box (10, 10) to (20, 10) grown by half the stroke, 2, on every side.
    EXPECT_EQ(damage[0], (Rectangle{8, 8, 14, 4}));
    // The box includes the control point (30, 0), although the curve itself only rises to y = 5:
    // top 0 - 2 = -2, bottom 10 + 2 = 12.
    EXPECT_EQ(damage[1], (Rectangle{18, -2, 24, 14}));
    EXPECT_EQ(g.bounds(), (Rectangle{8, -2, 34, 14}));
    g.clear();
    // Clearing reports the whole former bounds, so that the old drawing can be erased.
    EXPECT_EQ(damage.back(), (Rectangle{8, -2, 34, 14}));
    EXPECT_TRUE(g.isEmpty());
    g.lineTo(5, 5); // the line style went with the clear: nothing is drawn
    EXPECT_TRUE(g.isEmpty());
}

TEST(Graphics, HitsFillsIncludingTransparentOnesAndStrokes) {
    Graphics g;
    // Alpha 0 paints nothing visible but still counts as filled for hits.
    g.beginFill(0xFF00FF, 0);
    g.drawRect(0, 0, 10, 10);
    g.endFill();
    g.lineStyle(2, 0);
    g.moveTo(20, 5);
    g.lineTo(30, 5);
    EXPECT_TRUE(g.hitTest({5, 5}));
    EXPECT_FALSE(g.hitTest({10.5, 5}));
    // The stroke covers y 4 to 6, so 5.9 hits and 6.5 misses.
    EXPECT_TRUE(g.hitTest({25, 5.9}));
    EXPECT_FALSE(g.hitTest({25, 6.5}));
    EXPECT_TRUE(g.hitTest({30.5, 5})); // the round cap
}
