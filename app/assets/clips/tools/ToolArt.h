#pragma once
// Drawing aids shared by the painting tools' item clips. An item with a dark edge is drawn in
// two passes of the same shapes: first every part swollen in the edge colour, then every part
// in its own colour, so parts that overlap (a splat's tongues on its body, a note's stem on
// its head) read as one shape with one outline. A tinted child draws only the colour pass and
// leaves the outline pass to an untinted sibling.

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/ClipTiming.h"
#include "platform/native/Graphics.h"

#include <cstdint>
#include <span>

namespace app::toolart {

using clippen::Vec;

// How a pass paints: its colour and alpha, and how far each shape swells past its path (the
// outline pass swells by the edge width, the colour pass not at all).
struct Ink {
    uint32_t colour = 0xFFFFFF;
    double alpha = 1;
    double swell = 0;
};

// The outline pass for `edge` units of dark edge.
constexpr Ink outlineInk(double edge) {
    return {clippen::EDGE, 1, edge};
}

// Fills the closed path that `addPath` adds, swollen by the ink's swell.
template <class AddPath> void fill(native::Graphics& g, const Ink& ink, AddPath&& addPath) {
    if (ink.swell > 0) {
        g.lineStyle(2 * ink.swell, ink.colour, ink.alpha);
    } else {
        g.lineStyle();
    }
    g.beginFill(ink.colour, ink.alpha);
    addPath();
    g.endFill();
    g.lineStyle();
}

// Strokes the open path that `addPath` adds, `thickness` wide plus twice the ink's swell.
template <class AddPath>
void stroke(native::Graphics& g, const Ink& ink, double thickness, AddPath&& addPath) {
    g.lineStyle(thickness + 2 * ink.swell, ink.colour, ink.alpha);
    addPath();
    g.lineStyle();
}

// A smooth open curve through the middles of the segments between `points`, from the first
// point to the last: each point is the control of one quadratic piece.
void smoothCurve(native::Graphics& g, std::span<const Vec> points);

// An open arc of the ellipse of radii rx, ry about (cx, cy), from `fromDegrees` to `toDegrees`
// clockwise, 0 pointing right.
void ellipseArc(native::Graphics& g, double cx, double cy, double rx, double ry, double fromDegrees,
                double toDegrees);

// A four-pointed sparkle with hollow sides, its tips `radius` from (cx, cy), turned by `degrees`.
void sparkle(native::Graphics& g, double cx, double cy, double radius, double degrees = 0);

// A drop in flight: round at its front, drawn out into a tail behind it. `stretch` 0 is a
// round drop of `radius`; 1 has a tail as long again as the drop.
void flyingDrop(native::Graphics& g, double cx, double cy, double radius, double headingDegrees,
                double stretch);

using cliptime::easeOut;
using cliptime::progress;

} // namespace app::toolart
