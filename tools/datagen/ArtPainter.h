#pragma once
// The pen every generated picture is drawn with: a Cairo context over a native bitmap, scaled
// so that the drawing code works in stage units whatever the asset multiplier, plus the few
// path shapes the pictures are made of.
//
// A closed shape is finished in one of two inks. Colour fills it and gives it a dark edge.
// Outline makes a colouring-in page: the inside is cleared back to transparent, so a shape drawn
// later hides the lines of those under it, and only a black edge is left.

#include "platform/native/BitmapData.h"

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace datagen {

enum class Ink : std::uint8_t { Colour, Outline };

struct Vec {
    double x = 0;
    double y = 0;
};

class ArtPainter {
public:
    // A fresh bitmap of `width` x `height` pixels: fully transparent, or opaque white.
    ArtPainter(int width, int height, bool transparent, double scale, Ink ink);
    // Draws on a context someone else owns (an atlas texture, so an icon is drawn by the very
    // code of the picture it stands for), in that context's units. The context's state is
    // given back as it was when the painter goes; there is no bitmap to finish.
    ArtPainter(cairo_t* borrowed, Ink ink);
    ~ArtPainter();
    ArtPainter(const ArtPainter&) = delete;
    ArtPainter& operator=(const ArtPainter&) = delete;

    cairo_t* cr() const { return _cr; }
    Ink ink() const { return _ink; }
    // For a sheet that shows pictures of both inks side by side.
    void setInk(Ink ink) { _ink = ink; }
    // The finished pixels; the painter draws nothing more afterwards. Only for a painter with
    // a bitmap of its own.
    std::shared_ptr<native::BitmapData> finish();

    void setLineWidth(double width) const { cairo_set_line_width(_cr, width); }
    // The edge colour of coloured shapes (outlines stay black).
    void setEdge(std::uint32_t rgb) { _edge = rgb; }

    // Finishes the current path as a closed shape.
    void shape(std::uint32_t fill) const;
    // Strokes the current path as an open line in the edge colour.
    void line() const;
    // Fills the current path without an edge: solid in both inks (pupils, dark details).
    void solid(std::uint32_t rgb) const;
    // Fills the current path in colour ink only; an outline page drops it (shading, cheeks).
    void tint(std::uint32_t rgb) const;
    // Fills the current path with a white gleam; an outline page leaves a clear hole instead.
    void gleam() const;
    // Fills the whole picture (backgrounds).
    void flood(std::uint32_t rgb) const;

    void circle(double x, double y, double r) const;
    void ellipse(double x, double y, double rx, double ry, double angle = 0) const;
    void roundRect(double x, double y, double w, double h, double r) const;
    void polygon(std::initializer_list<Vec> points) const;
    void star(double x, double y, double outer, double inner, int points) const;
    void heart(double x, double y, double size) const;
    // An open smile: an arc under (x, y), `width` wide, bending by `depth`.
    void smile(double x, double y, double width, double depth) const;

    void setColour(std::uint32_t rgb) const;

private:
    void setPenDefaults() const;

    std::shared_ptr<native::BitmapData> _bitmap; // null for a borrowing painter
    cairo_t* _cr = nullptr;
    Ink _ink;
    std::uint32_t _edge = 0x333333;
};

// RAII save and restore of the painter's transform and state.
class PainterState {
public:
    explicit PainterState(const ArtPainter& painter) : _cr(painter.cr()) { cairo_save(_cr); }
    ~PainterState() { cairo_restore(_cr); }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    cairo_t* _cr;
};

} // namespace datagen
