/*
 * Draws a shared pixel buffer through Cairo and answers questions about its bounds. The setters
 * compare before they invalidate, so setting an equal value asks for no redraw. `renderContent`
 * snaps the context's device matrix, then picks a way to apply the colour transform: plain alpha,
 * a tint through a mask, or a recoloured temporary copy. Another holder may dispose the buffer, so
 * `hasPixels` is asked before its bounds or pixels are read.
 */
#include "platform/native/Bitmap.h"

#include "platform/base/ErrorSink.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace native {

Bitmap::Bitmap(std::shared_ptr<BitmapData> bitmapData, PixelSnapping pixelSnapping, bool smoothing)
    : _bitmapData(std::move(bitmapData)), _pixelSnapping(pixelSnapping), _smoothing(smoothing) {}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    if (data == _bitmapData) {
        return;
    }
    _bitmapData = std::move(data);
    // The remembered version counted the old bitmap's changes and says nothing about the new one.
    renderedVersion = 0;
    invalidate();
}

void Bitmap::setPixelSnapping(PixelSnapping v) {
    if (v != _pixelSnapping) {
        _pixelSnapping = v;
        invalidate();
    }
}

void Bitmap::setSmoothing(bool v) {
    if (v != _smoothing) {
        _smoothing = v;
        invalidate();
    }
}

bool Bitmap::hasPixels() const {
    return _bitmapData && !_bitmapData->isDisposed();
}

Rectangle Bitmap::contentBounds() const {
    return hasPixels() ? _bitmapData->rect().toRectangle() : Rectangle{};
}

// May be smaller than `contentBounds`: empty margins need no painting, yet they still count for
// hits.
Rectangle Bitmap::paintedBounds() const {
    return hasPixels() ? _bitmapData->contentBounds().toRectangle() : Rectangle{};
}

bool Bitmap::hitTestContent(Point p) const {
    return contentBounds().contains(p.x, p.y);
}

Matrix Bitmap::snap(const Matrix& m, PixelSnapping mode) {
    // Halves go up on both sides of zero: -2.5 becomes -2, where std::round would give -3.
    auto round = [](double v) { return std::floor(v + 0.5); };
    switch (mode) {
    case PixelSnapping::Never:
        return m;
    case PixelSnapping::Always:
        return {m.a, m.b, m.c, m.d, round(m.tx), round(m.ty)};
    case PixelSnapping::Auto:
        break;
    }
    // Auto snaps only a bitmap that shows at its pixel size, unrotated.
    constexpr double NEAR = 0.001;
    const bool isUnscaled = std::abs(m.a - 1) < NEAR && std::abs(m.d - 1) < NEAR &&
                            std::abs(m.b) < NEAR && std::abs(m.c) < NEAR;
    // The near-1 scale is replaced by exactly 1 as well: a scale of 1.0005 at tx 10.4 becomes a
    // pure translation by 10.
    return isUnscaled ? Matrix::translation(round(m.tx), round(m.ty)) : m;
}

namespace {

cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

// Cairo's xx, yx, xy, yy are a, b, c, d in that order, so yx comes before xy here.
Matrix fromCairo(const cairo_matrix_t& c) {
    return {c.xx, c.yx, c.xy, c.yy, c.x0, c.y0};
}

// With zero multipliers the colour no longer depends on the pixel, and without an alpha offset
// empty pixels stay empty, so a mask can do the work.
bool isTint(const ColorTransform& ct) {
    return ct.redMultiplier == 0 && ct.greenMultiplier == 0 && ct.blueMultiplier == 0 &&
           ct.alphaOffset == 0;
}

uint8_t clampByte(double v) {
    return uint8_t(v <= 0 ? 0 : v >= 255 ? 255 : v + 0.5);
}

// The pixels of `r` through a general colour transform, premultiplied again, as a new surface.
cairo_surface_t* transformedCopy(const BitmapData& data, const IntRect& r,
                                 const ColorTransform& ct) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.width, r.height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // Drawn in the middle of a render, with nobody to hand this to: the bitmap is left out.
        platform::reportError(platform::Error(
            "a colour-transformed copy of " + std::to_string(r.width) + "x" +
            std::to_string(r.height) +
            " pixels could not be made: " + cairo_status_to_string(cairo_surface_status(s))));
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    uint8_t* base = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < r.height; ++y) {
        // Source rows are packed `width` pixels apart, while the copy's rows follow the stride
        // Cairo chose.
        const uint32_t* src =
            data.pixels() + std::size_t(r.y + y) * std::size_t(data.width()) + r.x;
        uint32_t* dst = reinterpret_cast<uint32_t*>(base + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < r.width; ++x) {
            const uint32_t p = src[x];
            const uint32_t a = p >> 24;
            uint32_t argb = 0;
            // Alpha 0 would divide by zero. Such a pixel still goes through the transform as 0,
            // since an alpha offset can make it visible.
            if (a != 0) {
                // Adding half of `a` rounds to nearest: a stored 64 at alpha 128 gives (16320 +
                // 64) / 128 = 128. The cap holds a channel stored above its alpha to 255.
                auto un = [a](uint32_t c) {
                    return std::min<uint32_t>(255, (c * 255 + a / 2) / a);
                };
                argb = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) |
                       un(p & 0xFF);
            }
            const uint32_t t = ct.apply(argb);
            const uint32_t ta = t >> 24;
            // The way back: 128 at alpha 128 is 64.25, stored as 64.
            auto pre = [ta](uint32_t c) { return clampByte(double(c * ta) / 255.0); };
            dst[x] = (ta << 24) | (uint32_t(pre((t >> 16) & 0xFF)) << 16) |
                     (uint32_t(pre((t >> 8) & 0xFF)) << 8) | pre(t & 0xFF);
        }
    }
    // Cairo must be told that the pixels were written directly, just as the flush had to come
    // before the writing.
    cairo_surface_mark_dirty(s);
    return s;
}

} // namespace

void Bitmap::renderContent(const RenderContext& ctx) const {
    if (!hasPixels()) {
        return;
    }
    const IntRect content = _bitmapData->contentBounds();
    const ColorTransform& ct = ctx.colorTransform;
    // Tests what a fully opaque pixel would become: a multiplier of 0.5 with an offset of -128
    // gives -0.5, so nothing would show.
    if (content.isEmpty() || ct.alphaMultiplier * 255 + ct.alphaOffset <= 0) {
        return;
    }
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    // Snapping works on the full matrix down to device pixels, parents included, because whole
    // pixels mean nothing in local units.
    const cairo_matrix_t snapped = toCairo(snap(fromCairo(device), _pixelSnapping));
    cairo_set_matrix(cr, &snapped);
    // Painted whole: the pattern ends at the bitmap's edge, and the caller's clip bounds the
    // work. (A clip at the content bounds would let their position change how pixels sample.)
    const cairo_filter_t filter =
        _smoothing && ctx.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST;

    cairo_surface_t* copy = nullptr;
    cairo_pattern_t* pattern = nullptr;
    // Plain transforms paint straight from the shared surface; others pay for a copy at each
    // render. If that copy fails, `pattern` stays null and nothing is painted.
    const bool isPlain = ct.isAlphaOnly() || isTint(ct);
    if (isPlain) {
        pattern = cairo_pattern_create_for_surface(_bitmapData->surface());
    } else if ((copy = transformedCopy(*_bitmapData, content, ct)) != nullptr) {
        pattern = cairo_pattern_create_for_surface(copy);
        cairo_matrix_t offset;
        // A pattern matrix maps drawing space to the pattern, hence the minus: with content at
        // (10, 20), that point reads the copy's pixel (0, 0).
        cairo_matrix_init_translate(&offset, -content.x, -content.y);
        cairo_pattern_set_matrix(pattern, &offset);
    }
    if (pattern != nullptr) {
        cairo_pattern_set_filter(pattern, filter);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
        if (ct.isAlphaOnly()) {
            cairo_set_source(cr, pattern);
            cairo_paint_with_alpha(cr, std::min(ct.alphaMultiplier, 1.0));
        } else if (isTint(ct)) {
            // A tint keeps the bitmap's alpha and replaces its colours: the tint colour
            // painted through the bitmap as a mask.
            cairo_set_source_rgba(cr, std::clamp(ct.redOffset / 255, 0.0, 1.0),
                                  std::clamp(ct.greenOffset / 255, 0.0, 1.0),
                                  std::clamp(ct.blueOffset / 255, 0.0, 1.0),
                                  std::clamp(ct.alphaMultiplier, 0.0, 1.0));
            cairo_mask(cr, pattern);
        } else {
            cairo_set_source(cr, pattern);
            cairo_paint(cr);
        }
        // Cairo counts references: the context keeps a pattern set as its source, and the pattern
        // keeps its surface, so both can be released here.
        cairo_pattern_destroy(pattern);
    }
    if (copy != nullptr) {
        cairo_surface_destroy(copy);
    }
    cairo_restore(cr);
}

} // namespace native
