/*
 * Builds curves, arcs, sparkles and flying drops out of quadratic pieces. The functions add path
 * commands only; line style and fill must already be set by the caller, as fill and stroke in the
 * header do. The curve and the arc stay open, while the sparkle and the drop end where they began
 * and so can be filled. No state is kept between calls.
 */
#include "app/assets/clips/tools/ToolArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::toolart {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

// With points A, B, C, D the first piece bends towards B and ends midway between B and C; the
// second bends towards C and ends at D. That join lies on the line between both controls, so the
// curve has no corner there.
void smoothCurve(native::Graphics& g, std::span<const Vec> points) {
    if (points.size() < 2) {
        return;
    }
    g.moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec& control = points[i];
        const bool isLastPiece = i + 2 == points.size();
        const Vec end =
            isLastPiece ? points[i + 1]
                        : Vec{(control.x + points[i + 1].x) / 2, (control.y + points[i + 1].y) / 2};
        g.curveTo(control.x, control.y, end.x, end.y);
    }
    // Two points leave no control between them and the loop adds nothing, so they get a straight
    // line.
    if (points.size() == 2) {
        g.lineTo(points[1].x, points[1].y);
    }
}

void ellipseArc(native::Graphics& g, double cx, double cy, double rx, double ry, double fromDegrees,
                double toDegrees) {
    // The quadratic pieces of a circular arc, stretched: a stretch keeps a control point where
    // the tangents of its ends meet.
    const double sweep = toDegrees - fromDegrees;
    // No piece spans more than 45 degrees: a sweep of 100 gives 3. The minimum of 1 keeps an empty
    // sweep from dividing by zero, and a negative sweep runs backwards.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / 45)));
    const double step = radians(sweep / pieces);
    // The tangents at a piece's ends meet this far out, in radii: about 1.08 for 45 degrees.
    const double reach = 1 / std::cos(step / 2);
    double angle = radians(fromDegrees);
    g.moveTo(cx + rx * std::cos(angle), cy + ry * std::sin(angle));
    for (int i = 0; i < pieces; ++i) {
        const double mid = angle + step / 2;
        angle += step;
        g.curveTo(cx + rx * reach * std::cos(mid), cy + ry * reach * std::sin(mid),
                  cx + rx * std::cos(angle), cy + ry * std::sin(angle));
    }
}

void sparkle(native::Graphics& g, double cx, double cy, double radius, double degrees) {
    // Controls this near the centre hollow the sides: midway between two tips the edge is only
    // about 0.41 of the radius out.
    const double waist = radius * 0.12;
    auto at = [&](double angleDegrees, double r) {
        // Taking off 90 makes angle 0 point up, so an unturned sparkle has a tip at the top.
        const double a = radians(angleDegrees + degrees - 90);
        return Vec{cx + r * std::cos(a), cy + r * std::sin(a)};
    };
    const Vec first = at(0, radius);
    g.moveTo(first.x, first.y);
    for (int i = 0; i < 4; ++i) {
        const Vec control = at(90.0 * i + 45, waist);
        const Vec tip = at(90.0 * (i + 1), radius);
        g.curveTo(control.x, control.y, tip.x, tip.y);
    }
}

void flyingDrop(native::Graphics& g, double cx, double cy, double radius, double headingDegrees,
                double stretch) {
    const double a = radians(headingDegrees);
    const Vec ahead{std::cos(a), std::sin(a)};
    const Vec side{-ahead.y, ahead.x};
    // Measured from the centre: one radius at stretch 0, three at 1. Radius 5 at stretch 0.5 gives
    // 10.
    const double tail = radius * (1 + 2 * std::clamp(stretch, 0.0, 1.0));
    auto at = [&](double along, double across) {
        return Vec{cx + ahead.x * along + side.x * across, cy + ahead.y * along + side.y * across};
    };
    // Half a circle at the front, then two curves meeting at the tail's point.
    const Vec left = at(0, radius);
    const Vec right = at(0, -radius);
    const Vec tip = at(-tail, 0);
    const Vec front = at(radius, 0);
    g.moveTo(left.x, left.y);
    // Controls on the corners of the square round the front keep the outline running straight back
    // at the sides and straight across at the nose.
    const Vec c1 = at(radius, radius);
    g.curveTo(c1.x, c1.y, front.x, front.y);
    const Vec c2 = at(radius, -radius);
    g.curveTo(c2.x, c2.y, right.x, right.y);
    const Vec c3 = at(-tail * 0.45, -radius * 0.9);
    g.curveTo(c3.x, c3.y, tip.x, tip.y);
    const Vec c4 = at(-tail * 0.45, radius * 0.9);
    g.curveTo(c4.x, c4.y, left.x, left.y);
}

} // namespace app::toolart
