/*
 * Makes repeatable pointer paths and a number to compare pictures by. `zigZag` fixes seven
 * corners, alternating between the area's upper and lower part, then spreads the updates evenly
 * over the six legs between them.
 */
#include "bench/painting/StrokeScript.h"

#include <random>

namespace bench {

Stroke zigZag(uint32_t seed, const native::Rectangle& area, int updates) {
    // std::mt19937's sequence is fixed by the standard; the distributions are not, so the
    // numbers are scaled by hand.
    std::mt19937 rng(seed);
    // Dividing by 2 to the power 32 gives a value from 0 up to, but not including, 1.
    auto unit = [&rng] { return double(rng()) / 4294967296.0; };
    const int legs = 6;
    std::vector<native::Point> corners;
    for (int i = 0; i <= legs; ++i) {
        const double along = area.x + area.width * (0.1 + 0.8 * double(i) / legs);
        const double across = (i % 2 == 0) ? 0.15 + 0.2 * unit() : 0.65 + 0.2 * unit();
        corners.push_back({along, area.y + area.height * across});
    }
    Stroke stroke;
    stroke.points.reserve(size_t(updates));
    for (int u = 0; u < updates; ++u) {
        // `updates` must be at least 2. With 100, u = 50 gives t = 3.03, which is leg 3 at 0.03;
        // the last gives t = 6, held to leg 5 at 1, the final corner.
        const double t = double(u) / double(updates - 1) * legs;
        const int leg = std::min(legs - 1, int(t));
        const double f = t - leg;
        const native::Point a = corners[size_t(leg)], b = corners[size_t(leg) + 1];
        stroke.points.push_back({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
    }
    return stroke;
}

uint64_t hashPixels(const uint32_t* pixels, int width, int height, uint64_t hash) {
    const size_t n = size_t(width) * size_t(height);
    for (size_t i = 0; i < n; ++i) {
        hash = (hash ^ pixels[i]) * 1099511628211ull;
    }
    return hash;
}

} // namespace bench
