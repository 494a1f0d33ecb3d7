#pragma once
// The timing, placing and inking that Mossa's animated sticker clips share. Each of those clips
// plays once from frame 1 at 24 fps when the finger lifts, so its action is laid out in frame
// spans: `span` turns a frame into how far it is through one part of the action, and the
// easings give that part its feel. A `Place` carries a part drawn in its own little coordinates
// (a kite, a fish, a boot) to where the frame puts it. `edged` and `flat` open a fill with or
// without the soft dark edge; the caller adds one shape and closes it with endFill.

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/ClipTiming.h"
#include "platform/native/Graphics.h"

#include <cstdint>
#include <initializer_list>

namespace app::mossasticker {

// The dark edge around coloured shapes at a sticker's normal size.
constexpr double EDGE_WIDTH = 4;
constexpr uint32_t PUPIL = 0x1A1A1A;

using cliptime::backOut;
using cliptime::dampedSwing;
using cliptime::easeIn;
using cliptime::easeInOut;
using cliptime::easeOut;
using cliptime::hop;
using cliptime::lerp;
using cliptime::radians;
using cliptime::span;

// Where a part drawn about its own origin goes: moved to (x, y), scaled (scaleX may be negative
// to face the other way) and then turned clockwise by `degrees`.
struct Place {
    double x = 0;
    double y = 0;
    double degrees = 0;
    double scaleX = 1;
    double scaleY = 1;

    clippen::Vec at(double px, double py) const;
    // A place nested in this one, as a part of a part.
    Place inner(double px, double py, double turn = 0, double scale = 1) const;
};

// The shapes of ClipPen, drawn in a part's own coordinates.
void ellipseAt(native::Graphics& g, const Place& p, double cx, double cy, double rx, double ry,
               double degrees = 0);
void polygonAt(native::Graphics& g, const Place& p, std::initializer_list<clippen::Vec> points);
// A closed shape of quadratic pieces: from `start`, each pair is (control, end).
void curvesAt(native::Graphics& g, const Place& p, clippen::Vec start,
              std::initializer_list<clippen::Vec> controlsAndEnds);

// Carries the current path along a circle from `fromDegrees` to `toDegrees`, clockwise (0
// pointing right); the path must already stand at the arc's start.
void arcOn(native::Graphics& g, double cx, double cy, double radius, double fromDegrees,
           double toDegrees);

// Starts a fill with the sticker's dark edge.
void edged(native::Graphics& g, uint32_t rgb, double alpha = 1);
// Starts a fill without an edge, for highlights, shadows and soft things.
void flat(native::Graphics& g, uint32_t rgb, double alpha = 1);
// Starts a plain stroke (smiles, strings, stems): no fill follows until the next begin.
void stroke(native::Graphics& g, double thickness, uint32_t rgb = clippen::EDGE, double alpha = 1);

// A big friendly cartoon eye of radius `r`: white, a dark pupil looking along `lookDegrees`,
// and a gleam.
void eye(native::Graphics& g, const Place& p, double cx, double cy, double r,
         double lookDegrees = 0);
// A round drop of liquid falling or flying, its point trailing behind along `degrees`.
void drop(native::Graphics& g, double cx, double cy, double r, double degrees, uint32_t rgb,
          double alpha = 1);

} // namespace app::mossasticker
