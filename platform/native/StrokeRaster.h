#pragma once
// Rasterises a thick line with round caps and round joins straight into premultiplied ARGB32
// pixels, for the replay of Graphics (GraphicsReplay.cpp). The path comes in target pixels:
// quadratic pieces are flattened into short segments (nearly straight runs of them merged),
// each segment with the line's half width around it is a capsule, and the stroke is the union
// of the capsules. Each pixel row is sampled on a few sub-scanlines (more for thin lines,
// which are all edge); on each, the span every capsule covers is exact, the spans are merged,
// and their exact horizontal coverage accumulates into the row's coverage, which a row kernel
// then composites (a solid colour or a radial gradient).
//
// The pixels depend only on the path and the paint, never on the clip: a redraw of any part
// of a picture gives exactly the pixels of a full one. Work stays inside the clip and the
// stroke's bounds, and the scratch memory belongs to the rasteriser and only grows, so once
// warm a draw allocates nothing.

#include "platform/native/Geometry.h"
#include "platform/native/Graphics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace native {

// Pixels to paint into: premultiplied ARGB32 rows, `stride` pixels apart.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// A radial gradient ready to paint: its colours through the colour transform, premultiplied,
// looked up by the distance from the centre (`toUnit` maps target pixels into a square where
// the rim lies at distance 1).
struct GradientPaint {
    static constexpr int LUT_SIZE = 1024;

    std::array<uint32_t, LUT_SIZE> colours{};
    Matrix toUnit;
    SpreadMethod spread = SpreadMethod::Pad;
};

class StrokeRaster {
public:
    // Sub-scanlines per pixel row: lines narrower than THIN_WIDTH target pixels get more.
    static constexpr int SUBSAMPLES = 4;
    static constexpr int THIN_SUBSAMPLES = 5;
    static constexpr double THIN_WIDTH = 12;
    // How far, in target pixels, a flattened segment may stray from its curve, and how far
    // the merging of nearly straight runs of segments may move the line: together 0.1 px.
    static constexpr double FLATNESS = 0.05;
    static constexpr double STRAIGHTNESS = 0.05;
    // The most points one merged segment stands for.
    static constexpr std::size_t MAX_RUN = 24;

    // Starts a new path: its points are mapped to target pixels by `toTarget`, which must keep
    // circles round (a rotation, uniform scale and translation), and its line is `width` wide
    // in path units.
    void beginPath(const Matrix& toTarget, double width);
    void moveTo(Point p);
    void lineTo(Point p);
    void quadTo(Point control, Point end);
    bool hasSegments() const { return !_capsules.empty() || _isSubpathOpen; }
    // The pixels the path's stroke may touch.
    IntRect bounds() const;

    // Paints the stroke inside `clip` (target pixels).
    void paintSolid(const PixelTarget& target, const IntRect& clip, uint32_t premultiplied);
    void paintGradient(const PixelTarget& target, const IntRect& clip,
                       const GradientPaint& gradient);

private:
    // One flattened segment: the disc at its start and the band along it. The disc at its end
    // is the next segment's start disc, or a dot of its own at the end of a subpath.
    struct Capsule {
        double ax, ay;      // the start
        double top, bottom; // vertical reach of disc and band
        double bandTop, bandBottom;
        // Along a sub-scanline at y, with da = y - ay, the band covers x from
        // max(lo1 + s1 * da, lo2 + s2 * da) to min(hi1 + s1 * da, hi2 + s2 * da).
        double s1, lo1, hi1, s2, lo2, hi2;
    };
    struct Span {
        float from, to;
    };
    // Coverage rows of the stroke inside `clip`, handed one by one to
    // `paintRow(y, x0, count, cover)`: `count` coverage values (0..255) from pixel x0.
    template <typename PaintRow>
    void rasterise(const PixelTarget& target, const IntRect& clip, PaintRow&& paintRow);
    void sortIntoColumns();
    // Adds a point of the flattened path: runs of points that lie within STRAIGHTNESS of one
    // segment become that segment, since short capsules along a line cost as much each as
    // one long one.
    void addPoint(Point p);
    // Makes the run of points one segment, from which the next run starts.
    void endRun();
    void addSegment(Point a, Point b);
    // Closes the subpath being drawn: its last run, and the disc at its end.
    void endSubpath();
    // Adds one sub-scanline at `y` across [left, right) to the accumulation (indices from
    // `left`), widening [lo, hi) to the entries it touched.
    void coverSubScanline(double y, float weight, int left, int right, int& lo, int& hi);
    // The capsules' spans in `_from` and `_to` cut to [left, right), from `left` on, into
    // `_cutFrom` and `_cutTo`.
    void cutSpans(int count, int left, int right);
    // Merges a span into the sub-scanline's union in `_spans`.
    void addToUnion(Span s);
    // The row's coverage in `_cover` from its accumulation, over the entries the row's edges
    // touched and all between them, and its full stretches; the accumulation is left zeroed.
    void sumCoverage();

    Matrix _toTarget;
    double _radius = 0;
    Point _pen;      // in target pixels
    Point _runStart; // where the run of points not yet made a segment starts
    std::vector<Point> _run;
    bool _isSubpathOpen = false;
    double _left = 0, _top = 0, _right = 0, _bottom = 0;
    std::vector<Capsule> _capsules;
    std::vector<uint32_t> _byTop; // capsule indices by top
    // The capsules by top, a column for each field, for the span kernel.
    struct Columns {
        std::vector<double> ax, ay, top, bottom, bandTop, bandBottom, s1, lo1, hi1, s2, lo2, hi2;
    };
    Columns _columns;
    std::size_t _first = 0, _end = 0; // the capsules that may reach the row being covered
    std::vector<double> _from, _to;
    std::vector<float> _cutFrom, _cutTo;
    std::vector<Span> _spans;
    std::vector<float> _accumulation;
    std::vector<int> _edges; // the row's edges: each touched its entry and the next
    // The stretches of the row's coverage that are full (255), between its edges, in order.
    struct Stretch {
        int from, to;
    };
    std::vector<Stretch> _fullStretches;

    std::vector<uint8_t> _cover;
    std::vector<uint32_t> _rowColours;
};

} // namespace native
