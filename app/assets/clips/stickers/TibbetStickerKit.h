#pragma once
// The timing and inking that Tibbet's animated sticker clips share. Each of those clips plays
// once from frame 1 at 24 fps, so its action is laid out in frame spans: `span` turns a frame
// into how far it is through one part of the action, and the easings give that part its feel.
// `edged` and `flat` open a fill with or without the soft dark edge; the caller adds one shape
// and closes it with endFill.

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/ClipTiming.h"
#include "platform/native/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace app::tibbetsticker {

// The dark edge around coloured shapes at a sticker's normal size.
constexpr double EDGE_WIDTH = 4;
using cliptime::dampedSwing;
using cliptime::dampedWobble;
using cliptime::easeIn;
using cliptime::easeInOut;
using cliptime::easeOut;
using cliptime::lerp;
using cliptime::phase;
using cliptime::radians;
using cliptime::span;
using cliptime::towards;

// Tibbet's things pop a little further than the others.
inline double backOut(double t) {
    return cliptime::backOut(t, 1.9);
}

// Starts a fill with the sticker's dark edge.
inline void edged(native::Graphics& g, uint32_t rgb, double alpha = 1) {
    g.lineStyle(EDGE_WIDTH, clippen::EDGE);
    g.beginFill(rgb, alpha);
}

// Starts a fill without an edge, for highlights, shadows and soft things.
inline void flat(native::Graphics& g, uint32_t rgb, double alpha = 1) {
    g.lineStyle();
    g.beginFill(rgb, alpha);
}

// Starts a plain stroke (smiles, whiskers, springs): no fill follows until the next begin.
inline void stroke(native::Graphics& g, double thickness, uint32_t rgb = clippen::EDGE,
                   double alpha = 1) {
    g.lineStyle(thickness, rgb, alpha);
}

// Continues the current path along the ellipse about (cx, cy) from `fromDegrees` to `toDegrees`
// (0 right, clockwise), without a moveTo: for outlines made of ellipse pieces and lines.
inline void ellipseArcTo(native::Graphics& g, double cx, double cy, double rx, double ry,
                         double fromDegrees, double toDegrees) {
    const double sweep = toDegrees - fromDegrees;
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / 45)));
    const double step = radians(sweep / pieces);
    const double controlScale = 1 / std::cos(step / 2);
    double angle = radians(fromDegrees);
    for (int i = 0; i < pieces; ++i) {
        const double mid = angle + step / 2;
        angle += step;
        g.curveTo(cx + rx * controlScale * std::cos(mid), cy + ry * controlScale * std::sin(mid),
                  cx + rx * std::cos(angle), cy + ry * std::sin(angle));
    }
}

// A big round cartoon eye of radius r looking a little down and to the right.
inline void eye(native::Graphics& g, double x, double y, double r) {
    edged(g, clippen::WHITE);
    clippen::ellipse(g, x, y, r * 0.8, r);
    g.endFill();
    flat(g, 0x1A1A1A);
    g.drawCircle(x + r * 0.12, y + r * 0.2, r * 0.48);
    g.endFill();
    flat(g, clippen::WHITE);
    g.drawCircle(x, y + r * 0.05, r * 0.17);
    g.endFill();
}

} // namespace app::tibbetsticker
