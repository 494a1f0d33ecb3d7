#include "platform/native/PixelKernels.h"

#include "platform/native/PixelMath.h"

#include <cstring>

// Every kernel is built twice, for AVX2 and for any x86-64, and picked at load time; the pixel
// arithmetic is in PixelMath.h.
#define MT_KERNEL __attribute__((target_clones("avx2", "default")))

namespace native::kernels {

namespace {

using math::over;
using math::scalePixel;

constexpr int BLOCK = 16;

} // namespace

MT_KERNEL void blendOverRow(uint32_t* dst, const uint32_t* src, int count, uint32_t alpha) {
    if (alpha == 0 || count <= 0) {
        return;
    }
    if (alpha < 255) {
        for (int i = 0; i < count; ++i) {
            dst[i] = over(dst[i], scalePixel(src[i], alpha));
        }
        return;
    }
    // Layers are mostly empty or mostly solid: whole blocks of either are skipped or copied.
    int i = 0;
    for (; i + BLOCK <= count; i += BLOCK) {
        uint32_t any = 0;
        uint32_t all = 0xFFFFFFFFu;
        for (int k = 0; k < BLOCK; ++k) {
            any |= src[i + k];
            all &= src[i + k];
        }
        if (any == 0) {
            continue;
        }
        if ((all >> 24) == 0xFF) {
            std::memcpy(dst + i, src + i, BLOCK * sizeof(uint32_t));
            continue;
        }
        for (int k = 0; k < BLOCK; ++k) {
            dst[i + k] = over(dst[i + k], src[i + k]);
        }
    }
    for (; i < count; ++i) {
        dst[i] = over(dst[i], src[i]);
    }
}

void copyRow(uint32_t* dst, const uint32_t* src, int count) {
    if (count > 0) {
        std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(uint32_t));
    }
}

MT_KERNEL void multiplyByMaskAlphaRow(uint32_t* pixels, const uint32_t* mask, int count) {
    for (int i = 0; i < count; ++i) {
        pixels[i] = scalePixel(pixels[i], mask[i] >> 24);
    }
}

MT_KERNEL void multiplyByMaskChannelRow(uint32_t* pixels, const uint32_t* mask, int count,
                                        int shift) {
    if (shift == 24) {
        multiplyByMaskAlphaRow(pixels, mask, count);
        return;
    }
    const unsigned s = unsigned(shift) & 31u;
    for (int i = 0; i < count; ++i) {
        pixels[i] = scalePixel(pixels[i], (mask[i] >> s) & 0xFFu);
    }
}

MT_KERNEL void blendOverEveryFourthRow(uint32_t* dst, const uint32_t* src, int count,
                                       uint32_t alpha) {
    if (alpha == 0 || count <= 0) {
        return;
    }
    if (alpha < 255) {
        for (int i = 0; i < count; ++i) {
            dst[i] = over(dst[i], scalePixel(src[4 * i], alpha));
        }
        return;
    }
    // Snapshots are mostly empty or solid layers: blocks of the source that are all transparent
    // are skipped, and the rest blended without a branch (exact for transparent and opaque
    // pixels). The test reads the block whole, which vectorises where a strided read does not.
    int i = 0;
    for (; i + BLOCK <= count; i += BLOCK) {
        const uint32_t* block = src + 4 * i;
        uint32_t any = 0;
        for (int k = 0; k < 4 * BLOCK - 3; ++k) {
            any |= block[k];
        }
        if (any == 0) {
            continue;
        }
        for (int k = 0; k < BLOCK; ++k) {
            dst[i + k] = over(dst[i + k], src[4 * (i + k)]);
        }
    }
    for (; i < count; ++i) {
        dst[i] = over(dst[i], src[4 * i]);
    }
}

MT_KERNEL void blendOverScaledRow(uint32_t* dst, const uint32_t* srcRow, int count,
                                  int64_t srcX0Fixed, int64_t stepFixed, uint32_t alpha) {
    if (alpha == 0 || count <= 0) {
        return;
    }
    const uint32_t a = alpha > 255 ? 255u : alpha;
    for (int i = 0; i < count; ++i) {
        const uint32_t s = srcRow[(srcX0Fixed + int64_t(i) * stepFixed) >> 16];
        dst[i] = over(dst[i], a == 255 ? s : scalePixel(s, a));
    }
}

// Whole blocks are tested without a branch, which vectorises; only a block with a hit is
// searched pixel by pixel.
MT_KERNEL int findFirstMasked(const uint32_t* row, int count, uint32_t mask, uint32_t value,
                              bool isEqual) {
    int i = 0;
    for (; i + BLOCK <= count; i += BLOCK) {
        uint32_t hits = 0;
        for (int k = 0; k < BLOCK; ++k) {
            hits |= uint32_t(((row[i + k] & mask) == value) == isEqual);
        }
        if (hits != 0) {
            break;
        }
    }
    for (; i < count; ++i) {
        if (((row[i] & mask) == value) == isEqual) {
            return i;
        }
    }
    return -1;
}

MT_KERNEL int findLastMasked(const uint32_t* row, int count, uint32_t mask, uint32_t value,
                             bool isEqual) {
    int end = count;
    for (; end - BLOCK >= 0; end -= BLOCK) {
        uint32_t hits = 0;
        for (int k = end - BLOCK; k < end; ++k) {
            hits |= uint32_t(((row[k] & mask) == value) == isEqual);
        }
        if (hits != 0) {
            break;
        }
    }
    for (int i = end - 1; i >= 0; --i) {
        if (((row[i] & mask) == value) == isEqual) {
            return i;
        }
    }
    return -1;
}

MT_KERNEL void fillRow(uint32_t* dst, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        dst[i] = value;
    }
}

MT_KERNEL void premultiplyRow(uint32_t* dst, const uint32_t* src, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t p = src[i];
        dst[i] = (scalePixel(p, p >> 24) & 0x00FFFFFFu) | (p & 0xFF000000u);
    }
}

// round(c * 255 / a) computed as floor((255c + a/2) / a) with a float reciprocal, so it
// vectorises. The numerator is an exact integer; the 1/512 nudge lifts a quotient that is a
// whole number but lands just below it in float, and is too small to reach the next whole
// number from any quotient that is not (those are at least 1/255 below it). So the result
// equals the integer formula for every valid pixel.
MT_KERNEL void unpremultiplyRow(uint32_t* dst, const uint32_t* src, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t p = src[i];
        const int a = static_cast<int>(p >> 24);
        const float reciprocal = 1.0f / static_cast<float>(a > 0 ? a : 1);
        const int half = a / 2;
        auto channel = [&](int shift) {
            const int c = static_cast<int>((p >> shift) & 0xFFu);
            const int v =
                static_cast<int>(static_cast<float>(c * 255 + half) * reciprocal + (1.0f / 512.0f));
            return static_cast<uint32_t>(v > 255 ? 255 : v) << shift;
        };
        const uint32_t value =
            (static_cast<uint32_t>(a) << 24) | channel(16) | channel(8) | channel(0);
        // A mask rather than a branch or a select, which keeps the loop vectorised.
        dst[i] = value & (0u - static_cast<uint32_t>(a != 0));
    }
}

} // namespace native::kernels
