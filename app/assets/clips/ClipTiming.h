#pragma once
// The timing the code-drawn clips share. A clip lays its action out in frame spans at 24 fps:
// `span` turns a frame into how far it is through one part of the action (0 before it, 1 after
// it), and the easings give that part its feel. Pure functions of the frame, so any frame can
// be drawn on its own, in any order.

#include "app/assets/clips/ClipPen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::cliptime {

// How far `frame` is through the frames first..last: 0 up to `first`, 1 from `last` on.
inline double span(int frame, int first, int last) {
    if (last <= first) {
        return frame >= last ? 1.0 : 0.0;
    }
    return std::clamp(double(frame - first) / double(last - first), 0.0, 1.0);
}

// How far `t` (0..1 through a whole action) is through the part of it from `from` to `to`.
inline double phase(double t, double from, double to) {
    return std::clamp((t - from) / (to - from), 0.0, 1.0);
}

// Frame 1 is 0 and the last frame 1.
inline double progress(int frame, int totalFrames) {
    return totalFrames <= 1 ? 1.0 : double(frame - 1) / double(totalFrames - 1);
}

inline double lerp(double from, double to, double t) {
    return from + (to - from) * t;
}
inline double easeIn(double t) {
    return t * t;
}
inline double easeOut(double t) {
    return 1 - (1 - t) * (1 - t);
}
inline double easeInOut(double t) {
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

// Shoots a little past 1 and comes back, for things that pop into place; a larger overshoot
// pops further.
inline double backOut(double t, double overshoot = 1.7) {
    const double u = t - 1;
    return 1 + u * u * ((overshoot + 1) * u + overshoot);
}

// The height of a hop through t = 0..1: 0 at both ends, 1 in the middle.
inline double hop(double t) {
    return 4 * t * (1 - t);
}

// A to-and-fro between -1 and 1, `period` frames long, starting at 0 on frame `first`.
inline double swing(int frame, int first, double period) {
    return std::sin(2 * std::numbers::pi * double(frame - first) / period);
}

// A swing that starts at full size and dies away to rest by t = 1, `cycles` times to and fro.
inline double dampedSwing(double t, double cycles) {
    const double u = std::clamp(t, 0.0, 1.0);
    return (1 - u) * (1 - u) * std::cos(2 * std::numbers::pi * cycles * u);
}

// A wobble that starts from rest, swings out and dies away by t = 1, `cycles` times to and fro.
inline double dampedWobble(double t, double cycles) {
    const double u = std::clamp(t, 0.0, 1.0);
    return (1 - u) * (1 - u) * std::sin(2 * std::numbers::pi * cycles * u);
}

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The point `length` away from (x, y) in the direction `degrees` (0 right, clockwise).
inline clippen::Vec towards(double x, double y, double degrees, double length) {
    return {x + length * std::cos(radians(degrees)), y + length * std::sin(radians(degrees))};
}

} // namespace app::cliptime
