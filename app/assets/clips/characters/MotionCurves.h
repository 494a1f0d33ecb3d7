#pragma once
// The timing the characters' clips share. Each clip lays its action out in frame spans at
// 24 fps: `span` turns a frame into how far it is through one part of the action (0 before it,
// 1 after it), and the easings give that part its feel. Pure functions of the frame, so any
// frame can be drawn on its own, in any order.

#include <algorithm>
#include <cmath>

namespace app::motion {

constexpr double PI = 3.14159265358979323846;

inline double span(int frame, int first, int last) {
    if (last <= first) {
        return frame >= last ? 1.0 : 0.0;
    }
    return std::clamp(double(frame - first) / double(last - first), 0.0, 1.0);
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

// Shoots a little past 1 and comes back, for things that pop into place.
inline double backOut(double t) {
    constexpr double OVERSHOOT = 1.7;
    const double u = t - 1;
    return 1 + u * u * ((OVERSHOOT + 1) * u + OVERSHOOT);
}

// The height of a hop through t = 0..1: 0 at both ends, 1 in the middle.
inline double hop(double t) {
    return 4 * t * (1 - t);
}

// A to-and-fro between -1 and 1, `period` frames long, starting at 0 on frame `first`.
inline double swing(int frame, int first, double period) {
    return std::sin(2 * PI * double(frame - first) / period);
}

// A swing that starts at full size and dies away to rest by t = 1, `cycles` times to and fro.
inline double dampedSwing(double t, double cycles) {
    const double u = std::clamp(t, 0.0, 1.0);
    return (1 - u) * (1 - u) * std::cos(2 * PI * cycles * u);
}

inline double radians(double degrees) {
    return degrees * PI / 180;
}

} // namespace app::motion
