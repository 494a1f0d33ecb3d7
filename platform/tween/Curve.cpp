#include "platform/tween/Curve.h"

#include <algorithm>
#include <cmath>

namespace tween {

namespace {

// b's place on the curve is kept away from the ends, where the control point would run off to
// infinity: a b that sits on a (or c) still gets a finite, well-shaped curve.
constexpr double MIN_MIDDLE_T = 0.1;
constexpr double MAX_MIDDLE_T = 0.9;

Point lerp(Point p, Point q, double t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

double distance(Point p, Point q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

struct Quadratic {
    Point a;
    Point control;
    Point c;

    Point at(double t) const {
        const double u = 1.0 - t;
        return {u * u * a.x + 2.0 * u * t * control.x + t * t * c.x,
                u * u * a.y + 2.0 * u * t * control.y + t * t * c.y};
    }
    // The control point of the exact piece from t0 to t1: the start moved along half the
    // derivative at t0, scaled by the piece's span.
    Point pieceControl(double t0, double t1) const {
        const Point start = at(t0);
        const double span = t1 - t0;
        const double u = 1.0 - t0;
        return {start.x + span * (u * (control.x - a.x) + t0 * (c.x - control.x)),
                start.y + span * (u * (control.y - a.y) + t0 * (c.y - control.y))};
    }
};

// b's parameter, from the lengths of the two chords, so that unevenly spaced points do not make
// the curve overshoot the nearer one.
double middleT(Point a, Point b, Point c) {
    const double first = distance(a, b);
    const double total = first + distance(b, c);
    if (!(total > 0.0)) {
        return 0.5;
    }
    return std::clamp(first / total, MIN_MIDDLE_T, MAX_MIDDLE_T);
}

} // namespace

std::array<QuadPiece, CURVE_PIECES> curveThrough(Point a, Point b, Point c, double curviness) {
    const double tb = middleT(a, b, c);
    const double ub = 1.0 - tb;
    // The control point that puts b on the curve at tb.
    const Point through{(b.x - ub * ub * a.x - tb * tb * c.x) / (2.0 * tb * ub),
                        (b.y - ub * ub * a.y - tb * tb * c.y) / (2.0 * tb * ub)};
    const Point onChord = lerp(a, c, tb);
    const Quadratic curve{a, lerp(onChord, through, curviness), c};

    constexpr int HALF = CURVE_PIECES / 2;
    std::array<double, CURVE_PIECES + 1> ts{};
    for (int i = 0; i <= HALF; ++i) {
        ts[static_cast<std::size_t>(i)] = tb * i / HALF;
        ts[static_cast<std::size_t>(HALF + i)] = tb + ub * i / HALF;
    }

    std::array<QuadPiece, CURVE_PIECES> pieces{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const double t0 = ts[i];
        const double t1 = ts[i + 1];
        pieces[i] = {curve.at(t0), curve.pieceControl(t0, t1), curve.at(t1)};
    }
    // The ends exactly, not as rounded by the evaluation.
    pieces.front().start = a;
    pieces.back().end = c;
    if (curviness == 1.0) {
        pieces[HALF - 1].end = b;
        pieces[HALF].start = b;
    }
    return pieces;
}

} // namespace tween
