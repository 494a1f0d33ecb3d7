/*
 * Turns shapes given in a part's own coordinates into path commands on a clip's Graphics. Place
 * carries points and nested parts into the clip, and the drawing helpers send their points through
 * it. The shape helpers and arcOn only add to a path, so the caller picks the ink first with
 * edged, flat or stroke and closes a fill with endFill; eye and drop do both themselves. Nothing
 * is remembered between calls except the line style left on the Graphics.
 */
#include "app/assets/clips/stickers/MossaStickerKit.h"

#include <algorithm>
#include <cmath>

namespace app::mossasticker {

// Scaling comes before turning, so a mirrored part flips about its own axis and not the clip's.
// With x 10, degrees 90 and scaleX -1, the point (5, 0) becomes (-5, 0), turns to (0, -5) and
// lands at (10, -5).
clippen::Vec Place::at(double px, double py) const {
    const double sx = px * scaleX;
    const double sy = py * scaleY;
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    return {x + sx * c - sy * s, y + sx * s + sy * c};
}

Place Place::inner(double px, double py, double turn, double scale) const {
    const clippen::Vec where = at(px, py);
    // A mirrored part turns the other way inside its parent.
    const double mirrored = scaleX < 0 ? -turn : turn;
    return {where.x, where.y, degrees + mirrored, scaleX * scale, scaleY * scale};
}

void ellipseAt(native::Graphics& g, const Place& p, double cx, double cy, double rx, double ry,
               double degrees) {
    const clippen::Vec centre = p.at(cx, cy);
    // Mirroring reverses the tilt, while the radii just lose their sign.
    const double turn = p.scaleX < 0 ? -degrees : degrees;
    clippen::ellipse(g, centre.x, centre.y, rx * std::abs(p.scaleX), ry * std::abs(p.scaleY),
                     p.degrees + turn);
}

void polygonAt(native::Graphics& g, const Place& p, std::initializer_list<clippen::Vec> points) {
    // The first point is read below, so an empty list must leave here.
    if (points.size() < 2) {
        return;
    }
    const clippen::Vec first = p.at(points.begin()->x, points.begin()->y);
    g.moveTo(first.x, first.y);
    for (auto it = points.begin() + 1; it != points.end(); ++it) {
        const clippen::Vec v = p.at(it->x, it->y);
        g.lineTo(v.x, v.y);
    }
    g.lineTo(first.x, first.y);
}

void curvesAt(native::Graphics& g, const Place& p, clippen::Vec start,
              std::initializer_list<clippen::Vec> controlsAndEnds) {
    const clippen::Vec first = p.at(start.x, start.y);
    g.moveTo(first.x, first.y);
    // Takes points in pairs and ignores an unpaired last one. Nothing returns to `start`, so a
    // shape that must close repeats it as its final end.
    for (auto it = controlsAndEnds.begin(); it + 1 < controlsAndEnds.end(); it += 2) {
        const clippen::Vec control = p.at(it->x, it->y);
        const clippen::Vec end = p.at((it + 1)->x, (it + 1)->y);
        g.curveTo(control.x, control.y, end.x, end.y);
    }
}

void arcOn(native::Graphics& g, double cx, double cy, double radius, double fromDegrees,
           double toDegrees) {
    const double sweep = toDegrees - fromDegrees;
    // A quadratic strays further from the circle the more it sweeps, so each piece covers 45
    // degrees at most: 100 degrees makes 3 pieces. The minimum of one keeps a zero sweep from
    // dividing by zero.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / 45)));
    const double step = radians(sweep / pieces);
    // The tangents at a piece's two ends meet at this distance, about 1.08 radii for 45 degrees,
    // so neighbouring pieces join smoothly.
    const double controlRadius = radius / std::cos(step / 2);
    double angle = radians(fromDegrees);
    for (int i = 0; i < pieces; ++i) {
        const double mid = angle + step / 2;
        angle += step;
        g.curveTo(cx + controlRadius * std::cos(mid), cy + controlRadius * std::sin(mid),
                  cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
}

void edged(native::Graphics& g, uint32_t rgb, double alpha) {
    g.lineStyle(EDGE_WIDTH, clippen::EDGE);
    g.beginFill(rgb, alpha);
}

void flat(native::Graphics& g, uint32_t rgb, double alpha) {
    g.lineStyle();
    g.beginFill(rgb, alpha);
}

void stroke(native::Graphics& g, double thickness, uint32_t rgb, double alpha) {
    g.lineStyle(thickness, rgb, alpha);
}

void eye(native::Graphics& g, const Place& p, double cx, double cy, double r, double lookDegrees) {
    const double scale = std::abs(p.scaleX);
    const clippen::Vec centre = p.at(cx, cy);
    // In a mirrored part a look of 30 degrees becomes 150, before the part's own turn is added.
    const double look = p.degrees + (p.scaleX < 0 ? 180 - lookDegrees : lookDegrees);
    const double px = centre.x + r * scale * 0.3 * std::cos(radians(look));
    const double py = centre.y + r * scale * 0.3 * std::sin(radians(look));
    g.lineStyle(EDGE_WIDTH * 0.75, clippen::EDGE);
    g.beginFill(clippen::WHITE);
    g.drawCircle(centre.x, centre.y, r * scale);
    g.endFill();
    flat(g, PUPIL);
    g.drawCircle(px, py, r * scale * 0.55);
    g.endFill();
    flat(g, clippen::WHITE);
    g.drawCircle(px - r * scale * 0.2, py - r * scale * 0.22, r * scale * 0.2);
    g.endFill();
}

void drop(native::Graphics& g, double cx, double cy, double r, double degrees, uint32_t rgb,
          double alpha) {
    const double a = radians(degrees);
    // The tip lies 2.2 radii from the centre along `degrees`; (nx, ny) is one radius sideways. The
    // path runs from the tip down one flank, round the back in two curves and up the other flank.
    const double tx = cx + 2.2 * r * std::cos(a);
    const double ty = cy + 2.2 * r * std::sin(a);
    const double nx = -std::sin(a) * r;
    const double ny = std::cos(a) * r;
    flat(g, rgb, alpha);
    g.moveTo(tx, ty);
    g.curveTo(cx + nx + (tx - cx) * 0.35, cy + ny + (ty - cy) * 0.35, cx + nx, cy + ny);
    g.curveTo(cx + nx - std::cos(a) * r, cy + ny - std::sin(a) * r, cx - std::cos(a) * r,
              cy - std::sin(a) * r);
    g.curveTo(cx - nx - std::cos(a) * r, cy - ny - std::sin(a) * r, cx - nx, cy - ny);
    g.curveTo(cx - nx + (tx - cx) * 0.35, cy - ny + (ty - cy) * 0.35, tx, ty);
    g.endFill();
}

} // namespace app::mossasticker
