/*
 * Builds saturation matrices and runs pixels through a matrix in floating point, rounding each
 * channel back to a byte. Premultiplied buffers are unpremultiplied, filtered and premultiplied
 * again pixel by pixel.
 */
#include "platform/gpu/ColorMatrix.h"

#include "platform/native/PixelKernels.h"

#include <algorithm>
#include <cmath>

namespace gpu {
namespace {

// Luminance weights of the grey that full desaturation gives.
constexpr double LUM_R = 0.299;
constexpr double LUM_G = 0.587;
constexpr double LUM_B = 0.114;

uint32_t channel(double v) {
    // Clamped before the conversion, so a sum outside the byte range cannot spill into a
    // neighbouring channel.
    return uint32_t(std::lround(std::clamp(v, 0.0, 255.0)));
}

} // namespace

ColorMatrix ColorMatrix::saturation(double amount) {
    const double s = std::clamp(amount, -1.0, 10.0) + 1.0;
    // The weights add up to 1, so each colour row does too and greys keep their value. An amount
    // of -1 gives s = 0 and three equal luminance rows; 0 gives s = 1, the identity.
    const double r = (1 - s) * LUM_R, g = (1 - s) * LUM_G, b = (1 - s) * LUM_B;
    ColorMatrix cm;
    cm.m = {r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0};
    return cm;
}

uint32_t ColorMatrix::apply(uint32_t argb) const {
    const double in[4] = {double((argb >> 16) & 0xFF), double((argb >> 8) & 0xFF),
                          double(argb & 0xFF), double(argb >> 24)};
    uint32_t out[4];
    for (int row = 0; row < 4; ++row) {
        const double* w = &m[size_t(row) * 5];
        out[row] = channel(w[0] * in[0] + w[1] * in[1] + w[2] * in[2] + w[3] * in[3] + w[4]);
    }
    return (out[3] << 24) | (out[0] << 16) | (out[1] << 8) | out[2];
}

void ColorMatrix::applyPremultiplied(uint32_t* pixels, size_t count) const {
    for (size_t i = 0; i < count; ++i) {
        // Transparent black stays as it is unless the alpha row's offset is positive.
        if (pixels[i] == 0 && m[19] <= 0) {
            continue;
        }
        pixels[i] = native::kernels::premultiply(apply(native::kernels::unpremultiply(pixels[i])));
    }
}

} // namespace gpu
