#pragma once
// The smooth curve through three points, handed out as eight quadratic pieces.
//
// The line tools draw a stroke's tip as this curve through its last three samples: they move to
// each piece's start and draw a quadratic curve through its control point to its end. The pieces
// follow one another: piece k ends where piece k + 1 starts; the first starts at a, the last
// ends at c, and with curviness 1 the fourth ends exactly at b, where the curve has no corner.

#include "platform/tween/Point.h"

#include <array>

namespace tween {

struct QuadPiece {
    Point start;
    Point control;
    Point end;
};

inline constexpr int CURVE_PIECES = 8;

// One quadratic through a, b and c, cut into eight exact pieces, four on each side of b.
// curviness 1 passes through b; smaller values flatten the curve towards the chord a-c (0 is the
// straight chord), larger ones bow it further out. Coincident points give a degenerate but
// finite curve.
std::array<QuadPiece, CURVE_PIECES> curveThrough(Point a, Point b, Point c, double curviness = 1.0);

} // namespace tween
