#include "tools/datagen/TextureLowerTools.h"

#include "tools/datagen/TextureShapes.h"

#include <array>
#include <numbers>
#include <string_view>

namespace datagen::texture {

namespace {

// Where the brush list lays the fill: this far right of and above the shape.
constexpr double FILL_OFFSET = 10;
// The ink edge of the untinted parts, and the lines that a tinted layer draws: a tinted layer
// lies over the shape, so the shape's edge around it is drawn twice as wide and keeps its outer
// half.
constexpr double EDGE = 4;
// A tinted layer's shading: black at these strengths over white, which stays grey.
constexpr double SHADE = 0.16;
constexpr double STREAK = 0.12;

constexpr std::uint32_t HANDLE = 0xC98A4B;
constexpr std::uint32_t BRISTLES = 0xF3DCA6;

void shade(cairo_t* cr, double strength) {
    cairo_set_source_rgba(cr, 0, 0, 0, strength);
}

// The brush lies on the diagonal from its handle's end (lower left) to its tip (upper right):
// x runs along the brush towards the tip and y across it, both in stage units from the middle
// of the texture.
void brushFrame(cairo_t* cr, const TextureSpec& spec) {
    cairo_translate(cr, spec.width / 2.0, spec.height / 2.0);
    cairo_rotate(cr, -std::numbers::pi / 4);
}

void bristlesPath(cairo_t* cr) {
    cairo_move_to(cr, 2, -16);
    cairo_curve_to(cr, 24, -27, 48, -18, 64, 0);
    cairo_curve_to(cr, 48, 18, 24, 27, 2, 16);
    cairo_close_path(cr);
}

// The line up to which the bristles hold paint.
void paintEdgePath(cairo_t* cr) {
    cairo_move_to(cr, 16, -30);
    cairo_curve_to(cr, 26, -10, 10, 8, 22, 30);
}

// The part of the bristles that holds paint, from that wavy line to the tip.
void paintPath(cairo_t* cr) {
    paintEdgePath(cr);
    cairo_line_to(cr, 70, 30);
    cairo_line_to(cr, 70, -30);
    cairo_close_path(cr);
}

void brushShape(cairo_t* cr) {
    // The handle, narrowing to a round end.
    cairo_move_to(cr, -14, -8.5);
    cairo_line_to(cr, -54, -6.5);
    cairo_arc_negative(cr, -54, 0, 6.5, -std::numbers::pi / 2, std::numbers::pi / 2);
    cairo_line_to(cr, -14, 8.5);
    cairo_close_path(cr);
    fillAndOutline(cr, HANDLE, EDGE);
    cairo_move_to(cr, -20, -4);
    cairo_line_to(cr, -50, -3);
    setColour(cr, lighter(HANDLE, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The bristles, their edge drawn wide for the paint that lies over them.
    bristlesPath(cr);
    setColour(cr, INK);
    cairo_set_line_width(cr, EDGE * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, BRISTLES);
    cairo_fill(cr);
    cairo_save(cr);
    bristlesPath(cr);
    cairo_clip(cr);
    paintEdgePath(cr);
    setColour(cr, INK);
    cairo_set_line_width(cr, EDGE * 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The metal band that holds the bristles.
    roundedRect(cr, -17, -13.5, 21, 27, 3);
    fillAndOutline(cr, GREY, EDGE);
    for (const double x : {-10.0, -4.0}) {
        cairo_move_to(cr, x, -12.5);
        cairo_line_to(cr, x, 12.5);
    }
    setColour(cr, INK);
    cairo_set_line_width(cr, EDGE / 2);
    cairo_stroke(cr);
}

// The paint on the bristles: `bands` fills it (white for the tinted fill, the rainbow), then a
// shadow along its lower side and a few bristle streaks, both grey over white.
void brushPaint(cairo_t* cr, void (*bands)(cairo_t*)) {
    cairo_save(cr);
    bristlesPath(cr);
    cairo_clip(cr);
    paintPath(cr);
    cairo_clip(cr);
    bands(cr);
    cairo_move_to(cr, 4, 11);
    cairo_curve_to(cr, 28, 15, 48, 9, 66, -1);
    cairo_line_to(cr, 66, 32);
    cairo_line_to(cr, 4, 32);
    cairo_close_path(cr);
    shade(cr, SHADE);
    cairo_fill(cr);
    for (const double y : {-9.0, -1.0}) {
        cairo_move_to(cr, 28, y * 1.5);
        cairo_curve_to(cr, 38, y * 1.3, 50, y, 60, y * 0.2);
    }
    shade(cr, STREAK);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void whitePaint(cairo_t* cr) {
    setColour(cr, WHITE);
    cairo_paint(cr);
}

// The multi-colour brush's paint: the rainbow's bands across the bristles, as one paint with
// hard steps, so it covers just what the plain fill covers, edges and all.
void rainbowPaint(cairo_t* cr) {
    const std::array<std::uint32_t, 6> bands{RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE};
    const double firstStep = 24.5;
    const double step = 8.5;
    const double steps = double(bands.size() - 2);
    cairo_pattern_t* paint = cairo_pattern_create_linear(firstStep, 0, firstStep + step * steps, 0);
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        const double at = double(i) / steps;
        for (const std::uint32_t rgb : {bands[i], bands[i + 1]}) {
            cairo_pattern_add_color_stop_rgb(paint, at, double((rgb >> 16) & 0xFF) / 255,
                                             double((rgb >> 8) & 0xFF) / 255,
                                             double(rgb & 0xFF) / 255);
        }
    }
    cairo_set_source(cr, paint);
    cairo_paint(cr);
    cairo_pattern_destroy(paint);
}

// The tin, seen a little from above: its mouth an ellipse, its body narrowing a little to the
// bottom.
constexpr double TIN_X = 70;
constexpr double TOP_Y = 56;
constexpr double TOP_RX = 40;
constexpr double TOP_RY = 11;
constexpr double BOTTOM_Y = 120;
constexpr double BOTTOM_RX = 35;
constexpr double BOTTOM_RY = 9;
constexpr std::uint32_t TIN = 0xF4F2F7;
constexpr std::uint32_t TIN_SHADE = 0xD6D1DE;
constexpr std::uint32_t TIN_INSIDE = 0xA69FB3;

// Half of an ellipse's rim, from `from` to `to` radians through the front.
void rimArc(cairo_t* cr, double cy, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, TIN_X, cy);
    cairo_scale(cr, rx, ry);
    from < to ? cairo_arc(cr, 0, 0, 1, from, to) : cairo_arc_negative(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

void tinBodyPath(cairo_t* cr) {
    cairo_move_to(cr, TIN_X - TOP_RX, TOP_Y);
    cairo_line_to(cr, TIN_X - BOTTOM_RX, BOTTOM_Y);
    rimArc(cr, BOTTOM_Y, BOTTOM_RX, BOTTOM_RY, std::numbers::pi, 0);
    cairo_line_to(cr, TIN_X + TOP_RX, TOP_Y);
    rimArc(cr, TOP_Y, TOP_RX, TOP_RY, 0, std::numbers::pi);
    cairo_close_path(cr);
}

void handlePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, TIN_X, TOP_Y + 4);
    cairo_scale(cr, TOP_RX + 2, 48);
    cairo_arc(cr, 0, 0, 1, std::numbers::pi * 1.02, std::numbers::pi * 1.98);
    cairo_restore(cr);
}

// The paint: a pool filling the mouth and three drips running over the front.
void paintPools(cairo_t* cr) {
    ellipse(cr, TIN_X, TOP_Y + 0.5, TOP_RX - 5, TOP_RY - 2.5);
    struct Drip {
        double x;
        double bottom;
        double half;
    };
    for (const Drip& drip : {Drip{46, 84, 5.5}, Drip{67, 104, 6.5}, Drip{89, 80, 5}}) {
        // Clockwise like the pool, so where they overlap the paint stays filled.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, drip.x + drip.half + 3, TOP_Y + 4);
        cairo_line_to(cr, drip.x + drip.half, drip.bottom);
        cairo_arc(cr, drip.x, drip.bottom, drip.half, 0, std::numbers::pi);
        cairo_line_to(cr, drip.x - drip.half - 3, TOP_Y + 4);
        cairo_close_path(cr);
    }
}

// The tin itself: its body, its inside and, under the outline's coloured wire, its handle, so
// that a selection's edge runs round the handle too.
void tinBack(cairo_t* cr) {
    handlePath(cr);
    setColour(cr, TIN_SHADE);
    cairo_set_line_width(cr, EDGE * 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    tinBodyPath(cr);
    setColour(cr, TIN);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, TIN_X + 16, TOP_Y, 30, BOTTOM_Y);
    setColour(cr, TIN_SHADE);
    cairo_fill(cr);
    cairo_rectangle(cr, TIN_X - 30, TOP_Y, 7, BOTTOM_Y);
    setColour(cr, WHITE);
    cairo_fill(cr);
    cairo_restore(cr);
    ellipse(cr, TIN_X, TOP_Y, TOP_RX, TOP_RY);
    setColour(cr, TIN_INSIDE);
    cairo_fill(cr);
}

void tinOutline(cairo_t* cr) {
    setColour(cr, WHITE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The paint's own edge, wide, for the paint lies over it and leaves its outer half.
    paintPools(cr);
    cairo_set_line_width(cr, EDGE * 2);
    cairo_stroke(cr);
    handlePath(cr);
    cairo_set_line_width(cr, EDGE * 1.5);
    cairo_stroke(cr);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, TIN_X + side * (TOP_RX - 1), TOP_Y + 5, 4, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
    tinBodyPath(cr);
    ellipse(cr, TIN_X, TOP_Y, TOP_RX, TOP_RY);
    cairo_set_line_width(cr, EDGE * 1.25);
    cairo_stroke(cr);
}

void tinPaint(cairo_t* cr) {
    paintPools(cr);
    setColour(cr, WHITE);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The drips' shadow, where the tin's side turns away.
    cairo_rectangle(cr, TIN_X + 16, TOP_Y + TOP_RY - 1, 40, BOTTOM_Y);
    shade(cr, SHADE);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

void drawBrushLayer(cairo_t* cr, const TextureSpec& spec) {
    const std::string_view layer = spec.glyph;
    if (layer == "fill" || layer == "rainbow") {
        // Drawn where the list lays it, so the paint sits on the shape's bristles.
        cairo_translate(cr, -FILL_OFFSET, FILL_OFFSET);
        brushFrame(cr, spec);
        brushPaint(cr, layer == "fill" ? &whitePaint : &rainbowPaint);
        return;
    }
    const auto shape = [&] {
        cairo_save(cr);
        brushFrame(cr, spec);
        brushShape(cr);
        cairo_restore(cr);
    };
    trailingNumber(spec.name) == 2 ? drawSelected(cr, spec.width, spec.height, shape) : shape();
}

void drawTinLayer(cairo_t* cr, const TextureSpec& spec) {
    switch (trailingNumber(spec.name)) {
    case 2:
        drawSelected(cr, spec.width, spec.height, [cr] { tinBack(cr); });
        return;
    case 3:
        tinOutline(cr);
        return;
    case 4:
        tinPaint(cr);
        return;
    default:
        tinBack(cr);
    }
}

} // namespace datagen::texture
