// The half of the Graphics replay that paints lines with the stroke rasteriser rather than
// Cairo: which lines and targets it takes, their paths, and their colours.

#include "platform/native/GraphicsCommands.h"

#include <cairo.h>

namespace native {

using graphics::Command;
using graphics::Op;

namespace graphics {

namespace {

double clamp01(double v) {
    return v <= 0 ? 0 : v >= 1 ? 1 : v;
}

struct Rgba {
    double r, g, b, a;
};

// Exactly as the Cairo replay transforms each colour.
Rgba transformed(uint32_t rgb, double alpha, const ColorTransform& ct) {
    // Offsets are on the 0 to 255 scale and are added after multiplying. Red 200 with multiplier
    // 0.5 and offset 55 gives 155, then 155 / 255. Alpha arrives as 0 to 1, so it is clamped and
    // scaled to 255 first.
    return {clamp01((double((rgb >> 16) & 0xFF) * ct.redMultiplier + ct.redOffset) / 255),
            clamp01((double((rgb >> 8) & 0xFF) * ct.greenMultiplier + ct.greenOffset) / 255),
            clamp01((double(rgb & 0xFF) * ct.blueMultiplier + ct.blueOffset) / 255),
            clamp01((clamp01(alpha) * 255 * ct.alphaMultiplier + ct.alphaOffset) / 255)};
}

// The size limit keeps the later casts to int in range and also rejects infinities; NaN fails the
// equality.
bool isWholeNumber(double v) {
    return v == std::floor(v) && std::abs(v) < 1e8;
}

} // namespace

uint32_t premultipliedSolid(uint32_t rgb, double alpha, const ColorTransform& ct) {
    const Rgba c = transformed(rgb, alpha, ct);
    // Cairo keeps a solid colour as 16-bit premultiplied channels and paints their top bytes.
    auto channel = [](double v) { return uint32_t(uint16_t(v * 65535.0 + 0.5)) >> 8; };
    // White at alpha 0.5 gives 32768 in 16 bits, whose top byte is 128, so all four channels
    // become 0x80.
    return channel(c.a) << 24 | channel(c.r * c.a) << 16 | channel(c.g * c.a) << 8 |
           channel(c.b * c.a);
}

// Surface, pixels and matrix are stored at the end, once every check has passed.
bool RasterTarget::takeFrom(cairo_t* cr) {
    cairo_surface_t* s = cairo_get_target(cr);
    // With a group pushed, the group target differs from the context's target, and drawing would
    // land on another surface.
    if (cairo_get_group_target(cr) != s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32 ||
        cairo_image_surface_get_data(s) == nullptr) {
        return false;
    }
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(s, &offsetX, &offsetY);
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    const Matrix m{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
    // A device offset would shift Cairo's drawing against the pixel array, so coordinates would no
    // longer be pixel indices.
    if (offsetX != 0 || offsetY != 0 || !keepsCirclesRound(m)) {
        return false;
    }
    cairo_save(cr);
    // Cairo reports clip rectangles in user space, so the identity matrix makes them target
    // pixels. The save and restore around it give the caller its matrix back.
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    // Cairo sets an error status when the clip cannot be expressed as rectangles. The count is
    // checked before the loop so that no write goes past the end of clips. An empty clip is usable
    // and leaves clipCount at 0.
    bool isUsable = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles <= MAX_CLIPS;
    for (int i = 0; isUsable && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        isUsable = isWholeNumber(r.x) && isWholeNumber(r.y) && isWholeNumber(r.width) &&
                   isWholeNumber(r.height);
        clips[i] = {int(r.x), int(r.y), int(r.width), int(r.height)};
    }
    clipCount = isUsable ? list->num_rectangles : 0;
    // The list belongs to this function and is released before either return.
    cairo_rectangle_list_destroy(list);
    if (!isUsable) {
        return false;
    }
    surface = s;
    // Cairo gives the stride in bytes; dividing by 4 makes it pixels per row, which may exceed the
    // width.
    pixels = {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)),
              cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
              cairo_image_surface_get_stride(s) / 4};
    toTarget = m;
    return true;
}

} // namespace graphics

void Graphics::Impl::addRasterPath(StrokeRaster& raster, const Command& c, Point& at,
                                   bool& hasPoint) {
    if (c.op == Op::MoveTo) {
        at = {c.v[0], c.v[1]};
        raster.moveTo(at);
        hasPoint = true;
        return;
    }
    // A run can begin without a MoveTo, for example after a style change, and must then start at
    // the carried pen. If the last line ended at (10, 0), a lineTo (20, 0) first moves the
    // rasteriser to (10, 0).
    if (!hasPoint) {
        raster.moveTo(at);
        hasPoint = true;
    }
    if (c.op == Op::LineTo) {
        at = {c.v[0], c.v[1]};
        raster.lineTo(at);
        return;
    }
    // Whatever is neither a move nor a line is taken as a curve, so callers must pass just the
    // commands that isRasterRun accepts.
    at = {c.v[2], c.v[3]};
    raster.quadTo({c.v[0], c.v[1]}, at);
}

bool Graphics::Impl::isRasterRun(std::size_t begin, std::size_t end) const {
    return std::all_of(commands.begin() + std::ptrdiff_t(begin),
                       commands.begin() + std::ptrdiff_t(end), [](const Command& c) {
                           return c.op == Op::MoveTo || c.op == Op::LineTo || c.op == Op::CurveTo;
                       });
}

// Walks the commands once, tracking the line style in force. It errs towards false: an unsuitable
// style or a visible fill is enough, even if no path uses it.
bool Graphics::Impl::paintsWithoutCairo(const Matrix& m, const ColorTransform& ct) const {
    if (!graphics::keepsCirclesRound(m)) {
        return false;
    }
    const LineStyleRec* style = nullptr;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        switch (c.op) {
        // Visibility is judged after the colour transform, because an alpha offset can make a fill
        // of alpha 0 show.
        case Op::BeginFill:
            // A fill that does not show (the hit area of an input pad) paints nothing.
            if (graphics::transformed(fills[c.index].rgb, fills[c.index].alpha, ct).a > 0) {
                return false;
            }
            break;
        case Op::LineStyle:
            style = lineStyles[c.index].hasLine() ? &lineStyles[c.index] : nullptr;
            if (style != nullptr && !graphics::isRasterLine(*style)) {
                return false;
            }
            break;
        case Op::Rect:
        case Op::Circle:
            // Rectangles and circles are not raster runs, so their lines need Cairo. Without a
            // line just a fill could paint them, and visible fills have already returned false.
            if (style != nullptr) {
                return false;
            }
            break;
        case Op::EndFill:
        case Op::MoveTo:
        case Op::LineTo:
        case Op::CurveTo:
            break;
        }
    }
    return true;
}

GradientPaint& graphics::PaintScratch::gradientFor(const RadialGradient& g,
                                                   const ColorTransform& ct) {
    PaintScratch& s = *this;
    // Set before the cache check because the spread is not part of the key: two gradients that
    // differ only in spread share one colour table.
    s.gradient.spread = g.spreadMethod;
    if (s.hasGradient && s.colors == g.colors && s.alphas == g.alphas && s.ratios == g.ratios &&
        s.through == ct) {
        return s.gradient;
    }
    s.colors = g.colors;
    s.alphas = g.alphas;
    s.ratios = g.ratios;
    s.through = ct;
    s.hasGradient = true;
    // The shortest list sets the number of stops; surplus entries in the others are ignored.
    const std::size_t n = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
    struct Stop {
        double at;
        graphics::Rgba c;
    };
    std::vector<Stop> stops;
    for (std::size_t i = 0; i < n; ++i) {
        stops.push_back({std::clamp(g.ratios[i], 0, 255) / 255.0,
                         graphics::transformed(g.colors[i], g.alphas[i], ct)});
    }
    // Stops at one offset keep their order: a hard edge.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.at < b.at; });
    auto premultiplied = [](const graphics::Rgba& c) {
        auto channel = [](double v) { return uint32_t(v * 255 + 0.5); };
        return channel(c.a) << 24 | channel(c.r * c.a) << 16 | channel(c.g * c.a) << 8 |
               channel(c.b * c.a);
    };
    std::size_t k = 0; // the last stop at or before t
    for (int i = 0; i < GradientPaint::LUT_SIZE; ++i) {
        const double t = double(i) / (GradientPaint::LUT_SIZE - 1);
        // Since t only grows, k never moves back and one pass over the stops serves the whole
        // table. Of several stops at one offset, k lands on the last, so the next stop lies
        // strictly beyond t and the division below cannot be by zero.
        while (k + 1 < stops.size() && stops[k + 1].at <= t) {
            ++k;
        }
        uint32_t colour = 0;
        if (stops.empty()) {
            colour = 0;
        } else if (t < stops[0].at || k + 1 == stops.size()) {
            // Outside the range of the stops the nearest end colour holds.
            colour = premultiplied(t < stops[0].at ? stops[0].c : stops[k].c);
        } else {
            // Colours are interpolated unpremultiplied, then premultiplied.
            const Stop& a = stops[k];
            const Stop& b = stops[k + 1];
            // With stops at 0.2 and 0.6, t = 0.3 gives f = 0.25, so a channel going from 0 to 1 is
            // mixed to 0.25.
            const double f = (t - a.at) / (b.at - a.at);
            auto mix = [f](double u, double v) { return u + (v - u) * f; };
            colour = premultiplied(
                {mix(a.c.r, b.c.r), mix(a.c.g, b.c.g), mix(a.c.b, b.c.b), mix(a.c.a, b.c.a)});
        }
        s.gradient.colours[std::size_t(i)] = colour;
    }
    return s.gradient;
}

bool Graphics::paintsIndependentOfClip(const Matrix& m,
                                       const ColorTransform& colorTransform) const {
    // Nothing is cached, so the answer holds for these commands, matrix and colour transform
    // alone. An empty command list gives true when the matrix keeps circles round.
    return _impl->paintsWithoutCairo(m, colorTransform);
}

} // namespace native
