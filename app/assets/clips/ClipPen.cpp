/*
 * Traces simple shapes as straight lines and quadratic curves on a Graphics the caller supplies.
 * The shape functions set no fill or line style, so the caller chooses these beforehand. Each
 * starts with its own moveTo, and all but the arc end where they began. Angles are given in
 * degrees and turned into radians here. The colour blend at the end stands apart and draws
 * nothing.
 */
#include "app/assets/clips/ClipPen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::clippen {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

void ellipse(native::Graphics& g, double cx, double cy, double rx, double ry, double degrees) {
    // Eight quadratic pieces: each control point lies where the tangents of its two ends meet.
    const double turn = radians(degrees);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    // The point is found on the unturned ellipse, pushed outwards by the scale, then rotated and
    // moved to the centre. Curve ends use scale 1.
    auto at = [&](double angle, double scale) {
        const double px = rx * std::cos(angle) * scale;
        const double py = ry * std::sin(angle) * scale;
        return Vec{cx + px * c - py * s, cy + px * s + py * c};
    };
    const double step = std::numbers::pi / 4;
    // For 45 degree pieces this is 1 / cos(22.5°), about 1.082: on a circle of radius 100 the
    // control points lie 108.2 from the centre.
    const double controlScale = 1 / std::cos(step / 2);
    const Vec start = at(0, 1);
    g.moveTo(start.x, start.y);
    for (int i = 0; i < 8; ++i) {
        const Vec control = at(step * (i + 0.5), controlScale);
        const Vec end = at(step * (i + 1), 1);
        g.curveTo(control.x, control.y, end.x, end.y);
    }
}

void roundRect(native::Graphics& g, double x, double y, double w, double h, double radius) {
    // A radius beyond half the shorter side would make the corners overlap, so 30 on a 100 by 40
    // box becomes 20. A negative radius gives square corners.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    g.moveTo(x + r, y);
    g.lineTo(x + w - r, y);
    g.curveTo(x + w, y, x + w, y + r);
    g.lineTo(x + w, y + h - r);
    g.curveTo(x + w, y + h, x + w - r, y + h);
    g.lineTo(x + r, y + h);
    g.curveTo(x, y + h, x, y + h - r);
    g.lineTo(x, y + r);
    g.curveTo(x, y, x + r, y);
}

void polygon(native::Graphics& g, std::initializer_list<Vec> points) {
    // One point makes no line, so nothing is drawn; two give a line there and back.
    if (points.size() < 2) {
        return;
    }
    const Vec first = *points.begin();
    g.moveTo(first.x, first.y);
    for (auto it = points.begin() + 1; it != points.end(); ++it) {
        g.lineTo(it->x, it->y);
    }
    g.lineTo(first.x, first.y);
}

void star(native::Graphics& g, double cx, double cy, double outer, double inner, int points,
          double degrees) {
    // Tips and notches alternate, so five points make ten corners, 36 degrees apart. The loop runs
    // to i = corners inclusive, and that last even step lands on the first tip again to close the
    // outline. The 90 degrees taken off turn the first tip upwards.
    const int corners = std::max(2, points) * 2;
    for (int i = 0; i <= corners; ++i) {
        const double angle = radians(degrees - 90) + std::numbers::pi * i / (corners / 2);
        const double r = i % 2 == 0 ? outer : inner;
        const double px = cx + r * std::cos(angle);
        const double py = cy + r * std::sin(angle);
        if (i == 0) {
            g.moveTo(px, py);
        } else {
            g.lineTo(px, py);
        }
    }
}

void blob(native::Graphics& g, double cx, double cy, double radius, int lobes, double wobble,
          double degrees) {
    // Each bump is one quadratic from dip to dip, pulled out past the radius so its top
    // reaches it.
    const int n = std::max(3, lobes);
    const double dip = radius * (1 - wobble);
    // A quadratic's middle lies halfway between its control point and the midpoint of its ends.
    // With radius 100, six lobes and wobble 0.2 the dip is 80, the ends' midpoint lies at 80 *
    // cos(30°) = 69.3 and the pull is 130.7, so the top reaches (69.3 + 130.7) / 2 = 100.
    const double pull = 2 * radius - dip * std::cos(std::numbers::pi / n);
    const double start = radians(degrees);
    auto point = [&](double angle, double r) {
        return Vec{cx + r * std::cos(angle), cy + r * std::sin(angle)};
    };
    const Vec first = point(start, dip);
    g.moveTo(first.x, first.y);
    for (int i = 0; i < n; ++i) {
        const double a0 = start + 2 * std::numbers::pi * i / n;
        const Vec control = point(a0 + std::numbers::pi / n, pull);
        const Vec end = point(a0 + 2 * std::numbers::pi / n, dip);
        g.curveTo(control.x, control.y, end.x, end.y);
    }
}

// Runs from the bottom tip up the left side to the notch, then mirrors those two curves on the
// right. For size 100 the tip is 45 below the centre and the notch 22.5 above it.
void heart(native::Graphics& g, double cx, double cy, double size) {
    const double s = size / 2;
    g.moveTo(cx, cy + s * 0.9);
    g.curveTo(cx - s * 1.1, cy + s * 0.1, cx - s * 0.95, cy - s * 0.4);
    g.curveTo(cx - s * 0.6, cy - s * 1.05, cx, cy - s * 0.45);
    g.curveTo(cx + s * 0.6, cy - s * 1.05, cx + s * 0.95, cy - s * 0.4);
    g.curveTo(cx + s * 1.1, cy + s * 0.1, cx, cy + s * 0.9);
}

void arc(native::Graphics& g, double cx, double cy, double radius, double fromDegrees,
         double toDegrees) {
    const double sweep = toDegrees - fromDegrees;
    // No piece spans more than 45 degrees, which keeps the curves close to the circle: a sweep of
    // 100 takes three pieces of 33.3. A negative sweep is counted by its size and drawn the other
    // way round, and a zero sweep still makes one piece.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / 45)));
    const double step = radians(sweep / pieces);
    const double controlRadius = radius / std::cos(step / 2);
    double angle = radians(fromDegrees);
    g.moveTo(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    for (int i = 0; i < pieces; ++i) {
        const double mid = angle + step / 2;
        angle += step;
        g.curveTo(cx + controlRadius * std::cos(mid), cy + controlRadius * std::sin(mid),
                  cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
}

// Blends each colour byte separately, with t = 0 giving a and t = 1 giving b; values outside that
// range are clamped, so no channel can spill into its neighbour. Halfway from 0x00 to 0xFF is
// 127.5, rounded to 128. Bits above the lower 24 are dropped.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    auto channel = [&](int shift) {
        const double ca = double((a >> shift) & 0xFF);
        const double cb = double((b >> shift) & 0xFF);
        return uint32_t(std::lround(ca + (cb - ca) * std::clamp(t, 0.0, 1.0))) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

} // namespace app::clippen
