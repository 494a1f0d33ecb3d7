#pragma once
// The strokes the painting benchmarks replay: zig-zags generated from a fixed seed, so every
// run paints the same picture.

#include "platform/native/Geometry.h"

#include <cstdint>
#include <vector>

namespace bench {

// One stroke: where the finger goes down, then one position a frame until it lifts.
struct Stroke {
    std::vector<native::Point> points;
};

// A zig-zag of `updates` frames across `area`, its corners and slant drawn from `seed`.
Stroke zigZag(uint32_t seed, const native::Rectangle& area, int updates);

// FNV-1a over pixel rows, for checking that a run painted the expected picture.
uint64_t hashPixels(const uint32_t* pixels, int width, int height,
                    uint64_t hash = 14695981039346656037ull);

} // namespace bench
