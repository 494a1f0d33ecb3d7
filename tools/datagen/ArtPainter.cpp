/*
 * Wraps a Cairo context that either belongs to a bitmap made here or is borrowed from a caller.
 * Drawing takes two steps: a path method such as circle or star adds to the current path, then a
 * finishing method such as shape or tint paints and consumes it. Several outlines can therefore be
 * gathered and finished together. The ink chosen decides how the finishing methods paint.
 */
#include "tools/datagen/ArtPainter.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace datagen {

// The context is created from the bitmap's surface, so _bitmap has to stay declared before _cr in
// the class.
ArtPainter::ArtPainter(int width, int height, bool transparent, double scale, Ink ink)
    : _bitmap(
          native::BitmapData::create(width, height, transparent, transparent ? 0u : 0xFFFFFFFFu)),
      _cr(cairo_create(_bitmap->surface())), _ink(ink) {
    cairo_scale(_cr, scale, scale);
    setPenDefaults();
}

// Takes its own reference, which the destructor drops without ending the owner's. The save here is
// paired with the restore there.
ArtPainter::ArtPainter(cairo_t* borrowed, Ink ink) : _cr(cairo_reference(borrowed)), _ink(ink) {
    cairo_save(_cr);
    setPenDefaults();
}

ArtPainter::~ArtPainter() {
    // finish has already released the context.
    if (_cr == nullptr) {
        return;
    }
    if (!_bitmap) {
        cairo_restore(_cr);
    }
    cairo_destroy(_cr);
}

void ArtPainter::setPenDefaults() const {
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
    // In user units, so at a scale of 0.5 the line comes out 4 pixels wide.
    cairo_set_line_width(_cr, 8);
}

std::shared_ptr<native::BitmapData> ArtPainter::finish() {
    assert(_bitmap && "a borrowing painter has no bitmap to finish");
    // The context is released and pending drawing flushed before the pixels are handed out. With
    // _cr null, no drawing method may be called after this.
    cairo_destroy(_cr);
    _cr = nullptr;
    cairo_surface_flush(_bitmap->surface());
    _bitmap->markChanged(_bitmap->rect());
    return _bitmap;
}

void ArtPainter::setColour(std::uint32_t rgb) const {
    cairo_set_source_rgb(_cr, double((rgb >> 16) & 0xFF) / 255.0, double((rgb >> 8) & 0xFF) / 255.0,
                         double(rgb & 0xFF) / 255.0);
}

// The path is preserved through the fill because the stroke needs it again. The edge is centred on
// the path, so its inner half covers the fill.
void ArtPainter::shape(std::uint32_t fill) const {
    if (_ink == Ink::Outline) {
        cairo_set_operator(_cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(_cr);
        // Without going back to OVER, the black edge would erase as well.
        cairo_set_operator(_cr, CAIRO_OPERATOR_OVER);
        setColour(0x000000);
    } else {
        setColour(fill);
        cairo_fill_preserve(_cr);
        setColour(_edge);
    }
    cairo_stroke(_cr);
}

void ArtPainter::line() const {
    setColour(_ink == Ink::Outline ? 0x000000 : _edge);
    cairo_stroke(_cr);
}

void ArtPainter::solid(std::uint32_t rgb) const {
    setColour(_ink == Ink::Outline ? 0x000000 : rgb);
    cairo_fill(_cr);
}

void ArtPainter::tint(std::uint32_t rgb) const {
    if (_ink == Ink::Outline) {
        // The path must be dropped explicitly, or it would become part of the next shape.
        cairo_new_path(_cr);
        return;
    }
    setColour(rgb);
    cairo_fill(_cr);
}

void ArtPainter::gleam() const {
    if (_ink == Ink::Outline) {
        cairo_set_operator(_cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(_cr);
        cairo_set_operator(_cr, CAIRO_OPERATOR_OVER);
        return;
    }
    setColour(0xFFFFFF);
    cairo_fill(_cr);
}

void ArtPainter::flood(std::uint32_t rgb) const {
    setColour(rgb);
    cairo_paint(_cr);
}

// The new sub-path keeps Cairo from joining the arc to an earlier point with a straight line.
void ArtPainter::circle(double x, double y, double r) const {
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, x, y, r, 0, 2 * std::numbers::pi);
    cairo_close_path(_cr);
}

// Adds a unit circle under a stretched matrix. Cairo transforms points as they are added, so
// restoring the matrix keeps the ellipse while its edge is stroked at an even width. Neither
// radius may be zero, as that scale can't be inverted and puts the context in an error state.
void ArtPainter::ellipse(double x, double y, double rx, double ry, double angle) const {
    cairo_matrix_t kept;
    cairo_get_matrix(_cr, &kept);
    cairo_translate(_cr, x, y);
    cairo_rotate(_cr, angle);
    cairo_scale(_cr, rx, ry);
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(_cr);
    cairo_set_matrix(_cr, &kept);
}

// Only the corners are drawn, clockwise from the top right; Cairo adds the straight sides between
// arcs. The radius should be at most half the shorter side, or the corners overlap.
void ArtPainter::roundRect(double x, double y, double w, double h, double r) const {
    const double half = std::numbers::pi / 2;
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, x + w - r, y + r, r, -half, 0);
    cairo_arc(_cr, x + w - r, y + h - r, r, 0, half);
    cairo_arc(_cr, x + r, y + h - r, r, half, 2 * half);
    cairo_arc(_cr, x + r, y + r, r, 2 * half, 3 * half);
    cairo_close_path(_cr);
}

void ArtPainter::polygon(std::initializer_list<Vec> points) const {
    cairo_new_sub_path(_cr);
    for (const Vec& p : points) {
        // With no current point yet, the first call acts as a move.
        cairo_line_to(_cr, p.x, p.y);
    }
    cairo_close_path(_cr);
}

void ArtPainter::star(double x, double y, double outer, double inner, int points) const {
    cairo_new_sub_path(_cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates outer and inner corners. Five points make ten corners,
        // 36 degrees apart.
        const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(_cr, x + r * std::cos(angle), y + r * std::sin(angle));
    }
    cairo_close_path(_cr);
}

// For size 100 the lower tip is at y + 47.5 and the notch at y - 22.5.
void ArtPainter::heart(double x, double y, double size) const {
    const double s = size / 2;
    cairo_new_sub_path(_cr);
    cairo_move_to(_cr, x, y + s * 0.95);
    cairo_curve_to(_cr, x - s * 1.6, y - s * 0.1, x - s * 0.9, y - s * 1.3, x, y - s * 0.45);
    cairo_curve_to(_cr, x + s * 0.9, y - s * 1.3, x + s * 1.6, y - s * 0.1, x, y + s * 0.95);
    cairo_close_path(_cr);
}

// The curve reaches three quarters of the depth at its middle: 15 for a depth of 20. It is left
// open, to be finished with line.
void ArtPainter::smile(double x, double y, double width, double depth) const {
    cairo_new_sub_path(_cr);
    cairo_move_to(_cr, x - width / 2, y);
    cairo_curve_to(_cr, x - width / 4, y + depth, x + width / 4, y + depth, x + width / 2, y);
}

} // namespace datagen
