/*
 * Replays the command list into a Cairo context, for painting or for hit testing. The list is cut
 * into groups at each fill change; a group's fill goes to the sink first, then its lines, one path
 * per run under one style. The sink decides what a finished path means: PaintSink colours it,
 * HitSink asks Cairo whether a point lies in it. Runs that qualify skip Cairo's stroker and go to
 * the stroke rasteriser, which writes into the surface's pixels. Pen and line style live in a
 * ReplayState that carries over from group to group, so groups must be replayed in order.
 */
#include "platform/native/GraphicsCommands.h"

#include <cairo.h>
#include <numbers>

namespace native {

using graphics::Command;
using graphics::FillRec;
using graphics::LineStyleRec;
using graphics::MITER_LIMIT;
using graphics::Op;
using graphics::PathSink;

namespace {

struct Rgba {
    double r, g, b, a;
};

double clamp01(double v) {
    return v <= 0 ? 0 : v >= 1 ? 1 : v;
}

// A solid colour through a colour transform: exact, since every pixel of it has that colour.
Rgba transformColor(uint32_t rgb, double alpha, const ColorTransform& ct) {
    // Offsets are in 0..255 units, so alpha is scaled to 255 before its own is added. A channel of
    // 128 with multiplier 0.5 and offset 10 gives 74 / 255, about 0.29.
    return {clamp01((double((rgb >> 16) & 0xFF) * ct.redMultiplier + ct.redOffset) / 255),
            clamp01((double((rgb >> 8) & 0xFF) * ct.greenMultiplier + ct.greenOffset) / 255),
            clamp01((double(rgb & 0xFF) * ct.blueMultiplier + ct.blueOffset) / 255),
            clamp01((clamp01(alpha) * 255 * ct.alphaMultiplier + ct.alphaOffset) / 255)};
}

cairo_line_cap_t cairoCap(CapsStyle caps) {
    switch (caps) {
    case CapsStyle::None:
        return CAIRO_LINE_CAP_BUTT;
    case CapsStyle::Square:
        return CAIRO_LINE_CAP_SQUARE;
    case CapsStyle::Round:
        break;
    }
    return CAIRO_LINE_CAP_ROUND;
}

cairo_line_join_t cairoJoin(JointStyle joints) {
    switch (joints) {
    case JointStyle::Bevel:
        return CAIRO_LINE_JOIN_BEVEL;
    case JointStyle::Miter:
        return CAIRO_LINE_JOIN_MITER;
    case JointStyle::Round:
        break;
    }
    return CAIRO_LINE_JOIN_ROUND;
}

cairo_extend_t cairoExtend(SpreadMethod spread) {
    switch (spread) {
    case SpreadMethod::Reflect:
        return CAIRO_EXTEND_REFLECT;
    case SpreadMethod::Repeat:
        return CAIRO_EXTEND_REPEAT;
    case SpreadMethod::Pad:
        break;
    }
    return CAIRO_EXTEND_PAD;
}

// Builds the pattern in gradient square units; the caller owns the result and must destroy it.
// Null means there are no stops, and the caller then draws nothing.
cairo_pattern_t* createGradient(const RadialGradient& g, const ColorTransform& ct) {
    // The shortest of the three lists sets the number of stops, so no index runs past an end.
    const std::size_t n = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
    if (n == 0) {
        return nullptr;
    }
    const double half = RadialGradient::SQUARE_HALF;
    // The focus shifts along the x axis only: a ratio of 0.5 puts it at 409.6, halfway to the rim.
    const double focus = std::clamp(g.focalPointRatio, -1.0, 1.0) * half;
    cairo_pattern_t* p = cairo_pattern_create_radial(focus, 0, 0, 0, 0, half);
    for (std::size_t i = 0; i < n; ++i) {
        const Rgba c = transformColor(g.colors[i], g.alphas[i], ct);
        cairo_pattern_add_color_stop_rgba(p, std::clamp(g.ratios[i], 0, 255) / 255.0, c.r, c.g, c.b,
                                          c.a);
    }
    cairo_pattern_set_extend(p, cairoExtend(g.spreadMethod));
    // Cairo's pattern matrix maps user space into the gradient square.
    const Matrix inv = g.matrix.inverted();
    cairo_matrix_t m;
    cairo_matrix_init(&m, inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty);
    cairo_pattern_set_matrix(p, &m);
    return p;
}

// Used by painting and hit testing alike, so a point hits a Cairo stroke under the same width,
// caps and joins that draw it.
void applyLineGeometry(cairo_t* cr, const LineStyleRec& line) {
    cairo_set_line_width(cr, line.width());
    cairo_set_line_cap(cr, cairoCap(line.caps));
    cairo_set_line_join(cr, cairoJoin(line.joints));
    cairo_set_miter_limit(cr, MITER_LIMIT);
}

// Paints each path through one colour transform. It keeps references to the transform and the
// scratch, so both must outlive it, and it looks up the raster target once, so the context's
// matrix and clip must stay put while it is in use.
class PaintSink : public PathSink {
public:
    PaintSink(cairo_t* cr, const ColorTransform& ct, graphics::PaintScratch& scratch)
        : _cr(cr), _ct(ct), _scratch(scratch) {}
    void fill(cairo_t* cr, const FillRec& fill) override {
        const Rgba c = transformColor(fill.rgb, fill.alpha, _ct);
        // Tested after the transform, because an alpha offset can make a transparent fill visible:
        // alpha 0 with offset 255 becomes 1.
        if (c.a <= 0) {
            return;
        }
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        cairo_fill_preserve(cr);
    }
    void stroke(cairo_t* cr, const LineStyleRec& line) override {
        applyLineGeometry(cr, line);
        if (line.gradient) {
            cairo_pattern_t* p = createGradient(*line.gradient, _ct);
            if (p == nullptr) {
                return;
            }
            cairo_set_source(cr, p);
            // The context holds its own reference to the source, so this gives up only the one
            // from createGradient.
            cairo_pattern_destroy(p);
        } else {
            const Rgba c = transformColor(line.rgb, line.alpha, _ct);
            if (c.a <= 0) {
                return;
            }
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        }
        cairo_stroke_preserve(cr);
    }
    StrokeRaster* beginRasterStroke(const LineStyleRec& line) override {
        // Null sends the run through Cairo instead. The style is checked first, so a context that
        // only meets other styles is never examined as a target.
        if (!graphics::isRasterLine(line) || !hasTarget()) {
            return nullptr;
        }
        StrokeRaster& raster = _scratch.raster;
        raster.beginPath(_target.toTarget, line.width());
        return &raster;
    }
    void endRasterStroke(const LineStyleRec& line) override {
        StrokeRaster& raster = _scratch.raster;
        // A run made only of moves leaves no segments, so the surface is not touched.
        if (!raster.hasSegments()) {
            return;
        }
        const uint32_t solid =
            line.gradient ? 0 : graphics::premultipliedSolid(line.rgb, line.alpha, _ct);
        // A premultiplied 0 is fully transparent and would change no pixel. Gradients also carry 0
        // here, as a placeholder, hence the extra test.
        if (!line.gradient && solid == 0) {
            return;
        }
        // Cairo must finish its pending drawing before the pixels are written directly, and must
        // be told afterwards which pixels changed; otherwise fills and strokes could land out of
        // order or be lost.
        cairo_surface_flush(_target.surface);
        for (int i = 0; i < _target.clipCount; ++i) {
            const IntRect& clip = _target.clips[i];
            if (line.gradient) {
                GradientPaint& paint = _scratch.gradientFor(*line.gradient, _ct);
                const double unit = 1 / RadialGradient::SQUARE_HALF;
                // Set for every paint, since the cached colours do not include the matrix. The
                // chain leads from target pixel to local coordinates, then to the gradient square,
                // then to a unit circle: 819.2 becomes 1 and 409.6 becomes 0.5.
                paint.toUnit = _target.toTarget.inverted()
                                   .then(line.gradient->matrix.inverted())
                                   .then(Matrix::scaling(unit, unit));
                raster.paintGradient(_target.pixels, clip, paint);
            } else {
                raster.paintSolid(_target.pixels, clip, solid);
            }
            // Only the part of the stroke inside this clip was written, so only that is reported
            // to Cairo.
            const IntRect painted = raster.bounds().intersection(clip);
            if (!painted.isEmpty()) {
                cairo_surface_mark_dirty_rectangle(_target.surface, painted.x, painted.y,
                                                   painted.width, painted.height);
            }
        }
    }

private:
    bool hasTarget() {
        if (!_isTargetKnown) {
            // Set before the attempt, so a failed lookup is remembered too and not repeated for
            // each line.
            _isTargetKnown = true;
            _hasTarget = _target.takeFrom(_cr);
        }
        return _hasTarget;
    }

    cairo_t* _cr;
    const ColorTransform& _ct;
    graphics::PaintScratch& _scratch;
    graphics::RasterTarget _target;
    bool _isTargetKnown = false;
    bool _hasTarget = false;
};

// Records whether any path covers the point. Colours are ignored, so a fill or line with alpha 0
// still counts as hit.
class HitSink : public PathSink {
public:
    explicit HitSink(Point p) : _p(p) {}
    void fill(cairo_t* cr, const FillRec&) override {
        _isHit = _isHit || cairo_in_fill(cr, _p.x, _p.y);
    }
    void stroke(cairo_t* cr, const LineStyleRec& line) override {
        applyLineGeometry(cr, line);
        _isHit = _isHit || cairo_in_stroke(cr, _p.x, _p.y);
    }
    // Ends the replay at the first hit, as later paths cannot undo it.
    bool isDone() const override { return _isHit; }
    bool isHit() const { return _isHit; }

private:
    Point _p;
    bool _isHit = false;
};

} // namespace

// Adds one command to the current path and moves `at` to where the pen ends. With `isLine` false
// only the pen moves, which keeps later commands in the right place while no line is set. Fills
// pass true, as they need the outline whatever the line style.
void Graphics::Impl::addPath(cairo_t* cr, const Command& c, Point& at, bool isLine) {
    switch (c.op) {
    case Op::MoveTo:
        cairo_move_to(cr, c.v[0], c.v[1]);
        at = {c.v[0], c.v[1]};
        return;
    case Op::LineTo:
    case Op::CurveTo: {
        const Point end = c.op == Op::LineTo ? Point{c.v[0], c.v[1]} : Point{c.v[2], c.v[3]};
        if (!isLine) {
            cairo_move_to(cr, end.x, end.y);
        } else {
            // A new path has no current point, so its first segment starts where the previous run
            // left the pen. After a line to (10,0) and a style change, the next line still begins
            // at (10,0).
            if (!cairo_has_current_point(cr)) {
                cairo_move_to(cr, at.x, at.y);
            }
            if (c.op == Op::LineTo) {
                cairo_line_to(cr, end.x, end.y);
            } else {
                // The quadratic piece as the cubic with the same shape.
                const double cx = c.v[0], cy = c.v[1];
                // Each cubic control point lies two thirds of the way from an end to the
                // quadratic's control point. Along one axis, 0, 30, 60 gives controls 20 and 40.
                cairo_curve_to(cr, at.x + 2.0 / 3 * (cx - at.x), at.y + 2.0 / 3 * (cy - at.y),
                               end.x + 2.0 / 3 * (cx - end.x), end.y + 2.0 / 3 * (cy - end.y),
                               end.x, end.y);
            }
        }
        at = end;
        return;
    }
    case Op::Rect:
        if (isLine) {
            cairo_rectangle(cr, c.v[0], c.v[1], c.v[2], c.v[3]);
        }
        at = {c.v[0], c.v[1]};
        cairo_move_to(cr, at.x, at.y);
        return;
    case Op::Circle:
        if (isLine) {
            // Without a new subpath, cairo_arc would join the current point to the circle with a
            // straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, c.v[0], c.v[1], c.v[2], 0, 2 * std::numbers::pi);
        }
        at = {c.v[0] + c.v[2], c.v[1]};
        cairo_move_to(cr, at.x, at.y);
        return;
    case Op::LineStyle:
    case Op::BeginFill:
    case Op::EndFill:
        return;
    }
}

void Graphics::Impl::replayGroup(cairo_t* cr, std::size_t begin, std::size_t end, int fill,
                                 ReplayState& state, PathSink& sink) const {
    if (fill >= 0) {
        cairo_new_path(cr);
        // A copy, because the strokes below walk the same commands again and must start from the
        // same pen.
        Point at = state.pen;
        for (std::size_t i = begin; i < end; ++i) {
            addPath(cr, commands[i], at, true);
        }
        sink.fill(cr, fills[std::size_t(fill)]);
    }
    // Line styles split the group into runs: style, line, line, style, line makes two runs, of two
    // commands and one. The style stays in `state`, so it still applies in the next group.
    for (std::size_t i = begin; i < end && !sink.isDone();) {
        if (commands[i].op == Op::LineStyle) {
            state.line = int(commands[i].index);
            ++i;
            continue;
        }
        std::size_t runEnd = i;
        while (runEnd < end && commands[runEnd].op != Op::LineStyle) {
            ++runEnd;
        }
        strokeRun(cr, i, runEnd, state, sink);
        i = runEnd;
    }
}

// Walks the run even when no line is set, since this is what advances `state.pen` for the runs and
// groups that follow.
void Graphics::Impl::strokeRun(cairo_t* cr, std::size_t begin, std::size_t end, ReplayState& state,
                               PathSink& sink) const {
    const LineStyleRec* style = nullptr;
    if (state.line >= 0 && lineStyles[std::size_t(state.line)].hasLine()) {
        style = &lineStyles[std::size_t(state.line)];
    }
    // The whole run must suit the rasteriser; it is never split between the two ways of stroking.
    // When the sink declines, `state.pen` has not moved yet, so the Cairo path below starts from
    // the right place.
    if (style != nullptr && isRasterRun(begin, end)) {
        if (StrokeRaster* raster = sink.beginRasterStroke(*style)) {
            bool hasPoint = false;
            for (std::size_t i = begin; i < end; ++i) {
                addRasterPath(*raster, commands[i], state.pen, hasPoint);
            }
            sink.endRasterStroke(*style);
            return;
        }
    }
    cairo_new_path(cr);
    bool hasPath = false;
    for (std::size_t i = begin; i < end; ++i) {
        addPath(cr, commands[i], state.pen, style != nullptr);
        // Moves alone draw nothing, so such a run is not stroked. True also implies that `style`
        // is set, which makes the dereference below valid.
        hasPath = hasPath || (style != nullptr && commands[i].op != Op::MoveTo);
    }
    if (hasPath) {
        sink.stroke(cr, *style);
    }
    cairo_new_path(cr);
}

// Line, BeginFill, Rect, EndFill gives the groups [0, 1) without fill, [2, 3) with the fill and an
// empty [4, 4). The fill commands themselves belong to no group.
void Graphics::Impl::replay(cairo_t* cr, PathSink& sink) const {
    ReplayState state;
    std::size_t groupStart = 0;
    int fill = -1;
    for (std::size_t i = 0; i < commands.size() && !sink.isDone(); ++i) {
        const Command& c = commands[i];
        if (c.op != Op::BeginFill && c.op != Op::EndFill) {
            continue;
        }
        replayGroup(cr, groupStart, i, fill, state, sink);
        // A BeginFill during a fill ends the old group and opens the next, so no EndFill is needed
        // between them.
        fill = c.op == Op::BeginFill ? int(c.index) : -1;
        groupStart = i + 1;
    }
    if (!sink.isDone()) {
        // Draws what follows the last fill change, including a fill that was never ended.
        replayGroup(cr, groupStart, commands.size(), fill, state, sink);
    }
    cairo_new_path(cr);
}

bool Graphics::hitTest(Point p) const {
    // The bounds include the strokes' reach, so a point outside them can be turned down without a
    // replay.
    if (!_impl->bounds.contains(p.x, p.y)) {
        return false;
    }
    // Nothing is painted here. Cairo's in-fill and in-stroke tests use the path's geometry and
    // ignore the surface's size, so one pixel is enough. The matrix stays at identity, so the
    // point is in the same local coordinates as the commands.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    // Has to match the rule in render, so that a hole left by overlapping outlines is a hole for
    // the pointer as well.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    HitSink sink(p);
    _impl->replay(cr, sink);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return sink.isHit();
}

void Graphics::render(cairo_t* cr, const ColorTransform& colorTransform) const {
    if (isEmpty()) {
        return;
    }
    // Brings back the caller's source, operator and fill rule at the end. The current path is not
    // part of what Cairo saves, and the replay leaves it empty.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Made on the first visible paint and then reused. It is written to although render is const,
    // so two renders of one Graphics must not overlap.
    if (!_impl->scratch) {
        _impl->scratch = std::make_unique<graphics::PaintScratch>();
    }
    PaintSink sink(cr, colorTransform, *_impl->scratch);
    _impl->replay(cr, sink);
    cairo_restore(cr);
}

} // namespace native
