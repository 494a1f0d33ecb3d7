#pragma once
// The command list behind Graphics, shared by its two halves: Graphics.cpp appends commands and
// keeps bounds and damage; GraphicsReplay.cpp replays them into Cairo, to paint or to hit-test.
// Internal to the native display list.

#include "platform/native/Graphics.h"
#include "platform/native/StrokeRaster.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace native::graphics {

constexpr double MITER_LIMIT = 3;

struct LineStyleRec {
    double thickness = std::numeric_limits<double>::quiet_NaN();
    uint32_t rgb = 0;
    double alpha = 1;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    std::shared_ptr<const RadialGradient> gradient; // null: a solid colour

    bool hasLine() const { return std::isfinite(thickness); }
    // A thickness of 0 is a hairline.
    double width() const { return thickness > 0 ? thickness : 1; }
    // How far the painted line reaches beyond its path.
    double reach() const {
        double r = width() / 2;
        if (joints == JointStyle::Miter) {
            r *= MITER_LIMIT;
        }
        if (caps == CapsStyle::Square) {
            r = std::max(r, width() / 2 * M_SQRT2);
        }
        return r;
    }
    bool isSameAs(const LineStyleRec& o) const {
        const bool bothNone = !hasLine() && !o.hasLine();
        return bothNone || (thickness == o.thickness && rgb == o.rgb && alpha == o.alpha &&
                            caps == o.caps && joints == o.joints && !gradient && !o.gradient);
    }
};

struct FillRec {
    uint32_t rgb = 0;
    double alpha = 1;
};

enum class Op : uint8_t { LineStyle, BeginFill, EndFill, MoveTo, LineTo, CurveTo, Rect, Circle };

struct Command {
    Op op;
    uint32_t index = 0; // the line style or fill of LineStyle and BeginFill
    double v[4] = {0, 0, 0, 0};
};

inline Rectangle pointBounds(std::initializer_list<Point> points) {
    double l = points.begin()->x, t = points.begin()->y, r = l, b = t;
    for (const Point& p : points) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

inline Rectangle grown(const Rectangle& r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Whether a line is one the stroke rasteriser draws: round caps and joins, a solid colour or a
// radial gradient centred on its focus.
inline bool isRasterLine(const LineStyleRec& line) {
    return line.caps == CapsStyle::Round && line.joints == JointStyle::Round &&
           (!line.gradient || line.gradient->focalPointRatio == 0);
}

// Whether a matrix keeps circles round (rotation, uniform scale, translation; a mirror too),
// so that a round stroke stays a round stroke in target pixels.
inline bool keepsCirclesRound(const Matrix& m) {
    const double scale = std::abs(m.a * m.d - m.b * m.c);
    const double tolerance = 1e-9 * (m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d);
    const bool isConformal =
        std::abs(m.a * m.a + m.b * m.b - (m.c * m.c + m.d * m.d)) <= tolerance &&
        std::abs(m.a * m.c + m.b * m.d) <= tolerance;
    return isConformal && scale > 0 && std::isfinite(scale) && std::isfinite(m.tx) &&
           std::isfinite(m.ty);
}

// Where a Cairo context paints, when the rasteriser may paint there too: an ARGB32 image
// surface with no group pushed, a matrix that keeps circles round and a clip of a few whole
// pixel rectangles.
struct RasterTarget {
    static constexpr int MAX_CLIPS = 4;

    cairo_surface_t* surface = nullptr;
    PixelTarget pixels;
    Matrix toTarget;
    IntRect clips[MAX_CLIPS];
    int clipCount = 0;

    // False (and nothing set) when the context paints elsewhere or otherwise.
    bool takeFrom(cairo_t* cr);
};

// A solid colour through a colour transform, premultiplied, rounded as Cairo rounds a solid
// source, so that fully covered pixels match Cairo's exactly.
uint32_t premultipliedSolid(uint32_t rgb, double alpha, const ColorTransform& ct);

// What painting keeps between paints, even when the commands are cleared: the rasteriser's
// scratch memory and the last gradient's colours.
struct PaintScratch {
    StrokeRaster raster;
    GradientPaint gradient;
    // What `gradient` was made from (its matrix and spread apply as it paints).
    std::vector<uint32_t> colors;
    std::vector<double> alphas;
    std::vector<int> ratios;
    ColorTransform through;
    bool hasGradient = false;

    // The gradient's colours through `ct`, kept for the next paint through the same.
    GradientPaint& gradientFor(const RadialGradient& g, const ColorTransform& ct);
};

// What happens to each finished path: painting or hit testing.
class PathSink {
public:
    virtual ~PathSink() = default;
    virtual void fill(cairo_t* cr, const FillRec& fill) = 0;
    virtual void stroke(cairo_t* cr, const LineStyleRec& line) = 0;
    virtual bool isDone() const { return false; }
    // The rasteriser, its path begun, when this sink paints `line` without Cairo; null when
    // the line goes through Cairo. A begun path is finished by endRasterStroke.
    virtual StrokeRaster* beginRasterStroke(const LineStyleRec&) { return nullptr; }
    virtual void endRasterStroke(const LineStyleRec&) {}
};

} // namespace native::graphics

namespace native {

struct Graphics::Impl {
    using Command = graphics::Command;
    using LineStyleRec = graphics::LineStyleRec;
    using FillRec = graphics::FillRec;
    using PathSink = graphics::PathSink;

    std::vector<Command> commands;
    std::vector<LineStyleRec> lineStyles;
    std::vector<FillRec> fills;
    Rectangle bounds;
    std::unique_ptr<graphics::PaintScratch> scratch; // made at the first paint

    // The state of appending.
    int line = -1;
    bool isFilling = false;
    Point pen;
    Point subpathStart;

    const LineStyleRec* currentLine() const {
        return line >= 0 && lineStyles[std::size_t(line)].hasLine() ? &lineStyles[std::size_t(line)]
                                                                    : nullptr;
    }

    // The damage of a path segment through `points`, which starts at the pen.
    Rectangle segmentDamage(std::initializer_list<Point> points) const {
        Rectangle r;
        if (const LineStyleRec* l = currentLine()) {
            r = graphics::grown(graphics::pointBounds(points), l->reach());
        }
        if (isFilling) {
            // The fill's closing edge moves too: the area between the subpath's start, the
            // old pen and the new points. (One hull: a level or upright segment alone has no
            // area, yet the fill it closes has.)
            const Rectangle f = graphics::pointBounds(points);
            const Rectangle edge =
                graphics::pointBounds({subpathStart, pen, {f.x, f.y}, {f.right(), f.bottom()}});
            r = r.unite(edge);
        }
        return r;
    }

    // The replay: a group is the run of commands between fill changes; its fill is painted
    // first, then its lines in order, each run of one line style as one path.
    struct ReplayState {
        int line = -1;
        Point pen;
    };
    static void addPath(cairo_t* cr, const Command& c, Point& at, bool isLine);
    static void addRasterPath(StrokeRaster& raster, const Command& c, Point& at, bool& hasPoint);
    // Whether the commands in [begin, end) are only lines and curves, which the rasteriser takes.
    bool isRasterRun(std::size_t begin, std::size_t end) const;
    // Strokes the path of one run of commands under one line style.
    void strokeRun(cairo_t* cr, std::size_t begin, std::size_t end, ReplayState& state,
                   PathSink& sink) const;
    void replayGroup(cairo_t* cr, std::size_t begin, std::size_t end, int fill, ReplayState& state,
                     PathSink& sink) const;
    void replay(cairo_t* cr, PathSink& sink) const;
    // Whether painting through `m` and `ct` draws every line with the rasteriser and nothing
    // with Cairo.
    bool paintsWithoutCairo(const Matrix& m, const ColorTransform& ct) const;
};

} // namespace native
