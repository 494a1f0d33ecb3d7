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

// Nearest-neighbour scaled source-over: dst[i] = src[srcX0 + floor(i * step)] OVER dst[i],
// with the source at `alpha`/255; `step` is source pixels per destination pixel, as 16.16
// fixed point, and srcX0 is also 16.16.
void blendOverScaledRow(uint32_t* dst, const uint32_t* srcRow, int count, int64_t srcX0Fixed,
                        int64_t stepFixed, uint32_t alpha);

// Fills `count` pixels with one value.
void fillRow(uint32_t* dst, uint32_t value, int count);

} // namespace native::kernels
