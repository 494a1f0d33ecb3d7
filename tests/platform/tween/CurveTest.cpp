/*
 * Checks the eight quadratic pieces that form a curve from a through b to c. Small vector helpers
 * compare points and directions; the main test applies them at the joins between pieces, and the
 * others cover straight, coincident and zero-curviness input.
 */
#include "platform/tween/Curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tween::curveThrough;
using tween::Point;
using tween::QuadPiece;

Point minus(Point p, Point q) {
    return {p.x - q.x, p.y - q.y};
}
// Zero when the vectors are parallel, whether they point the same way or opposite ways; the sign
// of dot() tells these two apart.
double cross(Point u, Point v) {
    return u.x * v.y - u.y * v.x;
}
double dot(Point u, Point v) {
    return u.x * v.x + u.y * v.y;
}
double length(Point u) {
    return std::hypot(u.x, u.y);
}

void expectNear(Point p, Point q, double tolerance = 1e-9) {
    EXPECT_NEAR(p.x, q.x, tolerance);
    EXPECT_NEAR(p.y, q.y, tolerance);
}

// Every join between pieces, and b in particular, has one tangent direction on both sides.
void expectSmoothChain(const std::array<QuadPiece, 8>& pieces) {
    // Compares each piece with its successor, so the loop stops one short of the last.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        SCOPED_TRACE("join " + std::to_string(i));
        expectNear(pieces[i].end, pieces[i + 1].start);
        // A quadratic piece leaves its start towards the control point and arrives at its end from
        // the control point, so these two vectors are the tangents on either side of the join.
        const Point in = minus(pieces[i].end, pieces[i].control);
        const Point out = minus(pieces[i + 1].control, pieces[i + 1].start);
        // The cross product grows with both lengths, so the tolerance does too; the floor of 1.0
        // keeps it from vanishing for very short tangents.
        EXPECT_NEAR(cross(in, out), 0.0, 1e-6 * std::max(1.0, length(in) * length(out)));
        // Parallel tangents could still reverse direction, which would make a cusp.
        EXPECT_GE(dot(in, out), 0.0);
    }
}

struct Triple {
    const char* what;
    Point a, b, c;
};

// The shapes strain the tangent at b in different ways: in the second, b is about 9 from a but 196
// from c, and in the third the path almost doubles back.
const Triple TRIPLES[] = {
    {"a bend", {0, 0}, {50, 40}, {100, 0}},
    {"unevenly spaced", {0, 0}, {5, 8}, {200, 30}},
    {"a sharp turn back", {0, 0}, {100, 0}, {10, 5}},
    {"nearly straight", {0, 0}, {50, 0.5}, {100, 1}},
};

TEST(CurveThrough, StartsAtAEndsAtCAndPassesThroughBSmoothly) {
    for (const Triple& t : TRIPLES) {
        SCOPED_TRACE(t.what);
        const auto pieces = curveThrough(t.a, t.b, t.c);
        EXPECT_EQ(pieces.front().start, t.a);
        EXPECT_EQ(pieces.back().end, t.c);
        // Four pieces lie on each side of b. These comparisons are exact, so b must be stored
        // unchanged and not recomputed with rounding.
        EXPECT_EQ(pieces[3].end, t.b);
        EXPECT_EQ(pieces[4].start, t.b);
        expectSmoothChain(pieces);
    }
}

TEST(CurveThrough, PiecesLieOnOneCurveSoTheirMiddlesFollowTheChord) {
    // On collinear evenly spaced points the curve is the straight line, walked in order.
    const auto pieces = curveThrough({0, 0}, {40, 0}, {80, 0});
    double lastX = 0.0;
    for (const QuadPiece& p : pieces) {
        EXPECT_NEAR(p.control.y, 0.0, 1e-12);
        EXPECT_GT(p.end.x, lastX);
        lastX = p.end.x;
    }
    // Two of the four pieces before b cover half of the way from 0 to 40, hence x = 20.
    expectNear(pieces[1].end, {20, 0});
}

TEST(CurveThrough, CoincidentPointsGiveAFiniteCurve) {
    // Coinciding points give spans of zero length, where a division by the distance would produce
    // NaN or infinity.
    const Triple degenerate[] = {
        {"all three the same", {3, 3}, {3, 3}, {3, 3}},
        {"b on a", {0, 0}, {0, 0}, {10, 10}},
        {"b on c", {0, 0}, {10, 10}, {10, 10}},
    };
    for (const Triple& t : degenerate) {
        SCOPED_TRACE(t.what);
        for (const QuadPiece& p : curveThrough(t.a, t.b, t.c)) {
            for (Point q : {p.start, p.control, p.end}) {
                EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
            }
        }
    }
}

TEST(CurveThrough, ZeroCurvinessIsTheStraightChord) {
    // With curviness 0 the curve ignores b at (50, 40) and keeps to the line from a to c, so y
    // stays 0 throughout.
    for (const QuadPiece& p : curveThrough({0, 0}, {50, 40}, {100, 0}, 0.0)) {
        EXPECT_NEAR(p.start.y, 0.0, 1e-9);
        EXPECT_NEAR(p.control.y, 0.0, 1e-9);
    }
}

} // namespace
