#pragma once
// A point of the plane, in whatever units its user draws in.

namespace tween {

struct Point {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Point&) const = default;
};

} // namespace tween
