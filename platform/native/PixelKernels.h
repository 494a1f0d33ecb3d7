#pragma once
// Hot whole-layer pixel work, written plainly so the compiler vectorises it, built for AVX2 with
// a portable fallback. Pixels are premultiplied ARGB32 (alpha in the top byte). Each function
// works on one row; callers loop over the rows of the rectangle they need, so there is one call
// per row and no call per pixel. Every kernel is tested against a plain per-pixel reference.

#include <cstdint>

namespace native::kernels {

// dst = src * (alpha/255) OVER dst, for `count` pixels. alpha 255 is plain source-over.
void blendOverRow(uint32_t* dst, const uint32_t* src, int count, uint32_t alpha);

// dst = src, for `count` pixels (memcpy).
void copyRow(uint32_t* dst, const uint32_t* src, int count);

// Every channel of each pixel multiplied by maskAlpha/255, where maskAlpha is the top byte of
// the matching `mask` pixel: what an alpha-masked copy of a bitmap onto itself does.
void multiplyByMaskAlphaRow(uint32_t* pixels, const uint32_t* mask, int count);

// The same with the mask value taken from the byte of each `mask` pixel at bit `shift` (0, 8,
// 16 or 24; 24 is multiplyByMaskAlphaRow).
void multiplyByMaskChannelRow(uint32_t* pixels, const uint32_t* mask, int count, int shift);

// Nearest-neighbour scaled source-over: dst[i] = src[floor(srcX0 + i * step)] OVER dst[i],
// with the source at `alpha`/255; `step` is source pixels per destination pixel, as 16.16
// fixed point, and srcX0 is also 16.16. The caller keeps every index inside the row.
//
// The blends round each channel to the nearest integer; they are within 1 of the exact
// real-valued result.
void blendOverScaledRow(uint32_t* dst, const uint32_t* srcRow, int count, int64_t srcX0Fixed,
                        int64_t stepFixed, uint32_t alpha);

// Quarter-scale source-over, the snapshot's case of the above: dst[i] = src[4 * i] OVER dst[i],
// with the source at `alpha`/255. The caller keeps 4 * (count - 1) inside the row. Fully
// transparent source pixels leave their destination as it was and opaque ones replace it
// (at alpha 255), exactly as blendOverScaledRow with a step of 4.
void blendOverEveryFourthRow(uint32_t* dst, const uint32_t* src, int count, uint32_t alpha);

// The index of the first (last) of `count` pixels whose value under `mask` equals `value`, or
// differs from it when `isEqual` is false; -1 when there is none.
int findFirstMasked(const uint32_t* row, int count, uint32_t mask, uint32_t value, bool isEqual);
int findLastMasked(const uint32_t* row, int count, uint32_t mask, uint32_t value, bool isEqual);

// Fills `count` pixels with one value.
void fillRow(uint32_t* dst, uint32_t value, int count);

// Unpremultiplied ARGB to premultiplied and back, for `count` pixels; `dst` may be `src`.
// Both round each channel to the nearest integer, exactly as the one-pixel forms below.
void premultiplyRow(uint32_t* dst, const uint32_t* src, int count);
void unpremultiplyRow(uint32_t* dst, const uint32_t* src, int count);

inline uint32_t premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255) {
        return argb;
    }
    auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) |
           scale(argb & 0xFF);
}

// A pixel of alpha 0 becomes 0; a channel above its alpha (not a valid premultiplied pixel)
// comes out as 255.
inline uint32_t unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255 || a == 0) {
        return a == 0 ? 0 : p;
    }
    auto scale = [a](uint32_t c) {
        const uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) |
           scale(p & 0xFF);
}

} // namespace native::kernels
