#pragma once
// The arithmetic of premultiplied ARGB32 pixels that every kernel file inlines. It works on two
// channels at once in one 32-bit lane (red and blue, then alpha and green), which keeps the
// kernels' loops in plain 32-bit lanes that the vectoriser handles well. Private to the
// kernels: include it only from a kernel source file.

#include <cstdint>

namespace native::kernels::math {

constexpr uint32_t LOW_PAIR = 0x00FF00FFu;
constexpr uint32_t HIGH_PAIR = 0xFF00FF00u;
constexpr uint32_t HALF_PAIR = 0x00800080u;

// Each byte of `p` times a/255, rounded to the nearest integer. Exact for every byte and every
// `a` in 0..255: with x = c*a + 128, (x + (x >> 8)) >> 8 is round(c*a / 255), and no partial
// sum carries into the neighbouring channel.
inline __attribute__((always_inline)) uint32_t scalePixel(uint32_t p, uint32_t a) {
    uint32_t rb = (p & LOW_PAIR) * a + HALF_PAIR;
    rb = ((rb + ((rb >> 8) & LOW_PAIR)) >> 8) & LOW_PAIR;
    uint32_t ag = ((p >> 8) & LOW_PAIR) * a + HALF_PAIR;
    ag = (ag + ((ag >> 8) & LOW_PAIR)) & HIGH_PAIR;
    return rb | ag;
}

// Premultiplied source-over. A source of alpha 0 leaves `d` exactly as it was and a source of
// alpha 255 replaces it exactly, so no branch is needed. No channel passes 255 as long as `s`
// is a valid premultiplied pixel (no channel above its alpha).
inline __attribute__((always_inline)) uint32_t over(uint32_t d, uint32_t s) {
    return s + scalePixel(d, 255u - (s >> 24));
}

} // namespace native::kernels::math
