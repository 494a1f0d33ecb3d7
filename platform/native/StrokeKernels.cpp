#include "platform/native/StrokeKernels.h"

#include "platform/native/PixelMath.h"

// Built for AVX2 and for any x86-64, picked at load time. The loops are plain so that the
// vectoriser takes them (this file is built with -O3; -fno-math-errno and -fno-trapping-math
// let the square roots and the selects of the span kernel vectorise).
#define MT_KERNEL __attribute__((target_clones("avx2", "default")))

namespace native::kernels {

namespace {

using math::scalePixel;

inline __attribute__((always_inline)) uint32_t coverOver(uint32_t d, uint32_t s, uint32_t cover) {
    return math::over(d, scalePixel(s, cover));
}

} // namespace

MT_KERNEL void capsuleSpans(const CapsuleArrays& c, int count, double y, double* from, double* to) {
    // Farther than any pixel: an empty span runs from FAR to -FAR.
    constexpr double FAR = 1e300;
    const double* __restrict ax = c.ax;
    const double* __restrict ay = c.ay;
    const double* __restrict top = c.bandTop;
    const double* __restrict bottom = c.bandBottom;
    const double* __restrict s1 = c.s1;
    const double* __restrict lo1 = c.lo1;
    const double* __restrict hi1 = c.hi1;
    const double* __restrict s2 = c.s2;
    const double* __restrict lo2 = c.lo2;
    const double* __restrict hi2 = c.hi2;
    double* __restrict f = from;
    double* __restrict t = to;
    // Two passes, discs then bands, each simple enough for the vectoriser to turn every
    // choice into a select.
    for (int i = 0; i < count; ++i) {
        const double da = y - ay[i];
        const double h2 = c.r2 - da * da;
        const double h = __builtin_sqrt(h2 > 0 ? h2 : 0);
        const double away = h2 >= 0 ? 0.0 : FAR;
        f[i] = ax[i] - h + away;
        t[i] = ax[i] + h - away;
    }
    for (int i = 0; i < count; ++i) {
        const double da = y - ay[i];
        const double a1 = lo1[i] + s1[i] * da, a2 = lo2[i] + s2[i] * da;
        const double b1 = hi1[i] + s1[i] * da, b2 = hi2[i] + s2[i] * da;
        double bandFrom = a1 > a2 ? a1 : a2;
        double bandTo = b1 < b2 ? b1 : b2;
        // Outside its rows the band counts as empty.
        bandFrom = y >= top[i] ? bandFrom : FAR;
        bandFrom = y <= bottom[i] ? bandFrom : FAR;
        bandTo = y >= top[i] ? bandTo : -FAR;
        bandTo = y <= bottom[i] ? bandTo : -FAR;
        const double fi = f[i], ti = t[i];
        f[i] = bandFrom < bandTo && bandFrom < fi ? bandFrom : fi;
        t[i] = bandFrom < bandTo && bandTo > ti ? bandTo : ti;
    }
}

namespace {

// The distance at i along the row, spread into 0..1 (a NaN becomes 0).
template <SpreadMethod SPREAD>
inline __attribute__((always_inline)) float spreadDistance(const RadialRow& r, int i) {
    const float x = r.x0 + r.stepX * float(i), y = r.y0 + r.stepY * float(i);
    float t = __builtin_sqrtf(x * x + y * y);
    if constexpr (SPREAD == SpreadMethod::Repeat) {
        t -= __builtin_floorf(t);
    } else if constexpr (SPREAD == SpreadMethod::Reflect) {
        t -= 2.0f * __builtin_floorf(t * 0.5f);
        t = t > 1.0f ? 2.0f - t : t;
    }
    return t >= 0.0f ? (t <= 1.0f ? t : 1.0f) : 0.0f;
}

template <SpreadMethod SPREAD>
inline __attribute__((always_inline)) void
radialColours(uint32_t* out, int count, const RadialRow& r, const uint32_t* lut, int lutSize) {
    const float scale = float(lutSize - 1);
    for (int i = 0; i < count; ++i) {
        out[i] = lut[int(spreadDistance<SPREAD>(r, i) * scale + 0.5f)];
    }
}

} // namespace

MT_KERNEL void radialColoursRow(uint32_t* out, int count, const RadialRow& row, const uint32_t* lut,
                                int lutSize) {
    switch (row.spread) {
    case SpreadMethod::Pad:
        radialColours<SpreadMethod::Pad>(out, count, row, lut, lutSize);
        return;
    case SpreadMethod::Repeat:
        radialColours<SpreadMethod::Repeat>(out, count, row, lut, lutSize);
        return;
    case SpreadMethod::Reflect:
        radialColours<SpreadMethod::Reflect>(out, count, row, lut, lutSize);
        return;
    }
}

MT_KERNEL void coverSolidRow(uint32_t* dst, const uint8_t* cover, int count, uint32_t colour) {
    for (int i = 0; i < count; ++i) {
        dst[i] = coverOver(dst[i], colour, cover[i]);
    }
}

MT_KERNEL void coverColoursRow(uint32_t* dst, const uint8_t* cover, const uint32_t* colours,
                               int count) {
    for (int i = 0; i < count; ++i) {
        dst[i] = coverOver(dst[i], colours[i], cover[i]);
    }
}

} // namespace native::kernels
