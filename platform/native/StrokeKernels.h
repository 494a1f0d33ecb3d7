#pragma once
// The row kernels behind the stroke rasteriser: one call paints one row of a stroke's covered
// span from its coverage (0..255 per pixel). Pixels are premultiplied ARGB32. Both blend
// source-over after scaling the source by the coverage, each product rounded to the nearest
// integer as the whole-layer kernels do, so a fully covered pixel gets exactly the source.

#include "platform/native/Graphics.h"

#include <cstdint>

namespace native::kernels {

// Capsules of a stroke in structure-of-arrays form, for capsuleSpans: the disc at (ax, ay) of
// squared radius r2, and the band between bandTop and bandBottom whose span at height y (with
// da = y - ay) runs from max(lo1 + s1 * da, lo2 + s2 * da) to min(hi1 + s1 * da, hi2 + s2 * da).
struct CapsuleArrays {
    const double* ax;
    const double* ay;
    const double* bandTop;
    const double* bandBottom;
    const double* s1;
    const double* lo1;
    const double* hi1;
    const double* s2;
    const double* lo2;
    const double* hi2;
    double r2;
};

// The span that each of `count` capsules covers on the line at height y: from[i] to to[i],
// with from[i] >= to[i] where a capsule does not reach the line.
void capsuleSpans(const CapsuleArrays& c, int count, double y, double* from, double* to);

// One row of a radial gradient: out[i] = lut[t * (lutSize - 1)] rounded, where t is the
// distance of (x0 + i * stepX, y0 + i * stepY) from the origin (the rim at 1), spread.
struct RadialRow {
    float x0, y0, stepX, stepY;
    SpreadMethod spread;
};
void radialColoursRow(uint32_t* out, int count, const RadialRow& row, const uint32_t* lut,
                      int lutSize);

// dst = colour * (cover/255) OVER dst; `colour` is premultiplied.
void coverSolidRow(uint32_t* dst, const uint8_t* cover, int count, uint32_t colour);

// dst = colours[i] * (cover/255) OVER dst; `colours` are premultiplied, one per pixel.
void coverColoursRow(uint32_t* dst, const uint8_t* cover, const uint32_t* colours, int count);

} // namespace native::kernels
