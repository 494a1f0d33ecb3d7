/*
 * Paints a vector drawing onto a cairo picture, directly or, for outline ink, by way of two
 * scratch surfaces. paintOutline gets the affected part of the target from deviceBoxOf, renders
 * the drawing on the same pixel grid, and has splitInk turn the result into a cover mask and a
 * black-only picture. The target has to be an image surface, since its pixel size is read from it.
 */
#include "tools/datagen/VectorPaint.h"

#include "platform/native/ColorTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace datagen {
namespace {

struct DeviceBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The pixels of the target that the drawing may touch, with a pixel to spare for smoothing.
DeviceBox deviceBoxOf(cairo_t* cr, const native::Rectangle& bounds) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    double left = INF;
    double top = INF;
    double right = -INF;
    double bottom = -INF;
    // All four corners are needed: under a rotation or skew any of them may become the outermost.
    for (const double ux : {bounds.x, bounds.right()}) {
        for (const double uy : {bounds.y, bounds.bottom()}) {
            double dx = ux;
            double dy = uy;
            cairo_user_to_device(cr, &dx, &dy);
            left = std::min(left, dx);
            top = std::min(top, dy);
            right = std::max(right, dx);
            bottom = std::max(bottom, dy);
        }
    }
    cairo_surface_t* target = cairo_get_target(cr);
    // With no transform, edges at 10.3 and 20.6 give 9 and 22, a width of 13. A drawing wholly off
    // the target gives a zero or negative difference, which becomes an empty box.
    const int x0 = std::max(0, int(std::floor(left)) - 1);
    const int y0 = std::max(0, int(std::floor(top)) - 1);
    const int x1 = std::min(cairo_image_surface_get_width(target), int(std::ceil(right)) + 1);
    const int y1 = std::min(cairo_image_surface_get_height(target), int(std::ceil(bottom)) + 1);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Splits a drawing of white and black into what it covers (alpha) and its black ink alone.
void splitInk(cairo_surface_t* drawn, cairo_surface_t* cover) {
    // Pending cairo drawing must reach the memory before the pixels are read directly; marking the
    // surfaces dirty afterwards tells cairo of the changes.
    cairo_surface_flush(drawn);
    cairo_surface_flush(cover);
    const int width = cairo_image_surface_get_width(drawn);
    const int height = cairo_image_surface_get_height(drawn);
    unsigned char* drawnRows = cairo_image_surface_get_data(drawn);
    unsigned char* coverRows = cairo_image_surface_get_data(cover);
    const int drawnStride = cairo_image_surface_get_stride(drawn);
    const int coverStride = cairo_image_surface_get_stride(cover);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(drawnRows + std::size_t(y) * drawnStride);
        unsigned char* coverRow = coverRows + std::size_t(y) * coverStride;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            // Premultiplied: a grey's channels are its lightness times its alpha.
            const std::uint32_t light =
                (((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3;
            coverRow[x] = static_cast<unsigned char>(alpha);
            // Opaque white (alpha 255, light 255) leaves 0, opaque black (255, 0) leaves 255, and
            // a half-covered mid-grey (128, 64) leaves 64. The minimum keeps the unsigned
            // difference from wrapping.
            row[x] = (alpha - std::min(alpha, light)) << 24;
        }
    }
    cairo_surface_mark_dirty(drawn);
    cairo_surface_mark_dirty(cover);
}

void paintOutline(cairo_t* cr, const native::Graphics& drawing) {
    const DeviceBox box = deviceBoxOf(cr, drawing.bounds());
    if (box.width == 0 || box.height == 0) {
        return;
    }
    cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
    cairo_surface_t* cover = cairo_image_surface_create(CAIRO_FORMAT_A8, box.width, box.height);
    cairo_t* scratch = cairo_create(drawn);
    cairo_matrix_t place;
    cairo_get_matrix(cr, &place);
    // Shifts in device pixels, so that scratch pixel (0, 0) stands for target pixel (box.x,
    // box.y).
    place.x0 -= box.x;
    place.y0 -= box.y;
    cairo_set_matrix(scratch, &place);
    drawing.render(scratch, native::ColorTransform{});
    cairo_destroy(scratch);
    splitInk(drawn, cover);

    cairo_save(cr);
    // Both surfaces are already in device pixels, so the user transform must not act on them
    // again.
    cairo_identity_matrix(cr);
    // Keeps only the uncovered share of each target pixel. This has to precede the ink, which it
    // would otherwise erase.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_mask_surface(cr, cover, box.x, box.y);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, drawn, box.x, box.y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(cover);
    cairo_surface_destroy(drawn);
}

} // namespace

void paintVectors(cairo_t* cr, const native::Graphics& drawing, app::CharacterInk ink) {
    if (ink == app::CharacterInk::Colour) {
        drawing.render(cr, native::ColorTransform{});
        return;
    }
    paintOutline(cr, drawing);
}

} // namespace datagen
