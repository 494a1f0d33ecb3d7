#pragma once
// A colour-matrix filter: each output channel is a weighted sum of the input's red, green, blue
// and alpha plus an offset (in 0..255), applied to unpremultiplied colour. A filtered object is
// drawn into a texture once, filtered on the CPU, and drawn from there until it changes, so a
// filter costs nothing per frame while its object stands still.

#include <array>
#include <cstddef>
#include <cstdint>

namespace gpu {

struct ColorMatrix {
    // Row-major, four rows (R, G, B, A) of five (r, g, b, a, offset).
    std::array<double, 20> m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    static ColorMatrix identity() { return {}; }
    // -1 is fully grey (luminance), 0 leaves colours alone, above 0 makes them more vivid.
    static ColorMatrix saturation(double amount);

    // One unpremultiplied ARGB pixel through the matrix.
    uint32_t apply(uint32_t argb) const;
    // Premultiplied pixels in place.
    void applyPremultiplied(uint32_t* pixels, std::size_t count) const;

    bool operator==(const ColorMatrix&) const = default;
};

} // namespace gpu
