#pragma once
// Points, rectangles and 2D affine matrices of the native display list, in stage units.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace native {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle whose left and top edges belong to it and whose right and bottom edges do not.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    Rectangle intersection(const Rectangle& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) {
            return {};
        }
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rectangle unite(const Rectangle& o) const {
        if (isEmpty()) {
            return o;
        }
        if (o.isEmpty()) {
            return *this;
        }
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool operator==(const Rectangle&) const = default;
};

// A rectangle of whole pixels, for bitmap operations.
struct IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    IntRect intersection(const IntRect& o) const {
        const int l = std::max(x, o.x), t = std::max(y, o.y);
        const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) {
            return {};
        }
        return {l, t, r - l, b - t};
    }
    IntRect unite(const IntRect& o) const {
        if (isEmpty()) {
            return o;
        }
        if (o.isEmpty()) {
            return *this;
        }
        const int l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    // The whole pixels that a rectangle in the same units touches.
    static IntRect covering(const Rectangle& r) {
        if (r.isEmpty()) {
            return {};
        }
        const int l = static_cast<int>(std::floor(r.x)), t = static_cast<int>(std::floor(r.y));
        const int rr = static_cast<int>(std::ceil(r.right())),
                  b = static_cast<int>(std::ceil(r.bottom()));
        return {l, t, rr - l, b - t};
    }
    // The pixels between a rectangle's edges, each rounded to the nearest whole pixel: the
    // scissor rectangle a clip in the same units sets.
    static IntRect nearest(const Rectangle& r) {
        const int l = static_cast<int>(std::lround(r.x)), t = static_cast<int>(std::lround(r.y));
        return {l, t, static_cast<int>(std::lround(r.right())) - l,
                static_cast<int>(std::lround(r.bottom())) - t};
    }
    Rectangle toRectangle() const { return {double(x), double(y), double(width), double(height)}; }
    bool operator==(const IntRect&) const = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double degrees) {
        const double r = degrees * std::numbers::pi / 180.0;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    }

    // This transform followed by `outer`.
    Matrix then(const Matrix& outer) const {
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                tx * outer.a + ty * outer.c + outer.tx,
                tx * outer.b + ty * outer.d + outer.ty};
    }
    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The identity when the matrix cannot be inverted.
    Matrix inverted() const {
        const double det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) {
            return {};
        }
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The axis-aligned bounds of a transformed rectangle.
    Rectangle transformBounds(const Rectangle& r) const {
        if (r.isEmpty()) {
            return {};
        }
        const Point p[4] = {transform({r.x, r.y}), transform({r.right(), r.y}),
                            transform({r.x, r.bottom()}), transform({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool isTranslationOnly() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    bool operator==(const Matrix&) const = default;
};

} // namespace native
