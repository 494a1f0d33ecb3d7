/*
 * Draws small tool pictures straight onto a cairo context, as filled and outlined shapes sized in
 * fractions of the space given. For a drawer icon, drawDrawerIcon wraps drawerGlyph, which picks a
 * glyph function by the start of the spec's glyph text and hands it a centre and a scale s, the
 * shorter side. drawBrushShape and drawPencil work from the full width and height instead. Later
 * shapes cover earlier ones, so the order of the calls is part of each picture.
 */
#include "tools/datagen/TextureToolIcons.h"

#include "tools/datagen/TextureShapes.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace datagen::texture {

namespace {

// Laid out upright around the origin and tilted by the rotation: with y growing downward, a
// negative angle turns the tip to the upper left. For s = 100 the tip at (0, -50) lands about 35
// units left of the centre and 35 above it.
void brushGlyph(cairo_t* cr, double cx, double cy, double s, std::uint32_t tip) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -std::numbers::pi / 4);
    roundedRect(cr, -s * 0.08, -s * 0.05, s * 0.16, s * 0.55, s * 0.06);
    fillAndOutline(cr, WOOD, s * 0.04);
    // The band reaches from -0.15 s to -0.03 s and the handle begins at -0.05 s, so the band must
    // come after the handle to hide the joint.
    cairo_rectangle(cr, -s * 0.1, -s * 0.15, s * 0.2, s * 0.12);
    fillAndOutline(cr, GREY, s * 0.04);
    cairo_move_to(cr, -s * 0.1, -s * 0.15);
    cairo_curve_to(cr, -s * 0.14, -s * 0.35, -s * 0.02, -s * 0.45, 0, -s * 0.5);
    cairo_curve_to(cr, s * 0.02, -s * 0.45, s * 0.14, -s * 0.35, s * 0.1, -s * 0.15);
    cairo_close_path(cr);
    fillAndOutline(cr, tip, s * 0.04);
    cairo_restore(cr);
}

void bucketGlyph(cairo_t* cr, double cx, double cy, double s, std::uint32_t paint) {
    cairo_move_to(cr, cx - s * 0.32, cy - s * 0.15);
    cairo_line_to(cr, cx - s * 0.26, cy + s * 0.38);
    cairo_line_to(cr, cx + s * 0.26, cy + s * 0.38);
    cairo_line_to(cr, cx + s * 0.32, cy - s * 0.15);
    cairo_close_path(cr);
    fillAndOutline(cr, GREY, s * 0.04);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - s * 0.15);
    cairo_scale(cr, 1.0, 0.3);
    circle(cr, 0, 0, s * 0.32);
    // Restoring before the outline is drawn keeps the pen from being squashed along with the
    // circle. The path survives, as cairo does not keep it in the saved state.
    cairo_restore(cr);
    fillAndOutline(cr, paint, s * 0.03);
    // A drip over the rim.
    cairo_move_to(cr, cx + s * 0.05, cy - s * 0.12);
    // The fill closes this open curve by itself. It sags to about cy + 0.05 s, below the rim's
    // lower edge near cy - 0.05 s, which is what makes the drip show.
    cairo_curve_to(cr, cx + s * 0.05, cy + s * 0.1, cx + s * 0.17, cy + s * 0.1, cx + s * 0.17,
                   cy - s * 0.1);
    setColour(cr, paint);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // With y growing downward, angles between pi and 2 pi lie above the centre, so the arc bows
    // upward as the bucket's handle.
    cairo_arc(cr, cx, cy - s * 0.2, s * 0.35, std::numbers::pi * 1.1, std::numbers::pi * 1.9);
    setColour(cr, INK);
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
}

void paletteGlyph(cairo_t* cr, double cx, double cy, double s) {
    blobPath(cr, cx, cy, s * 0.45, 11);
    fillAndOutline(cr, 0xF7E3C3, s * 0.04);
    for (int i = 0; i < 5; ++i) {
        // The dabs sit at 144, 201.6, 259.2, 316.8 and 374.4 (that is, 14.4) degrees, clockwise
        // from the right. They run over the left, top and right and leave the lower side for the
        // hole.
        const double a = std::numbers::pi * (0.8 + 0.32 * double(i));
        circle(cr, cx + s * 0.26 * std::cos(a), cy + s * 0.26 * std::sin(a), s * 0.08);
        setColour(cr, PALETTE[std::size_t(i)]);
        cairo_fill(cr);
    }
    // The hole is a white disc painted on top, not an opening that shows the background.
    circle(cr, cx + s * 0.15, cy + s * 0.12, s * 0.07);
    setColour(cr, WHITE);
    cairo_fill(cr);
}

// One closed outline, traced from the tail tip at the left over the back and head, then down and
// around both legs. Closing the path draws the underside of the tail.
void dinoGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.45, cy + s * 0.15);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.05, cx - s * 0.2, cy - s * 0.2, cx, cy - s * 0.15);
    cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.45, cx + s * 0.45, cy - s * 0.45, cx + s * 0.42,
                   cy - s * 0.25);
    cairo_curve_to(cr, cx + s * 0.4, cy - s * 0.12, cx + s * 0.25, cy - s * 0.15, cx + s * 0.22,
                   cy);
    cairo_line_to(cr, cx + s * 0.22, cy + s * 0.35);
    cairo_line_to(cr, cx + s * 0.08, cy + s * 0.35);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.2);
    cairo_line_to(cr, cx - s * 0.12, cy + s * 0.2);
    cairo_line_to(cr, cx - s * 0.15, cy + s * 0.35);
    cairo_line_to(cr, cx - s * 0.28, cy + s * 0.35);
    cairo_line_to(cr, cx - s * 0.28, cy + s * 0.2);
    cairo_close_path(cr);
    fillAndOutline(cr, GREEN, s * 0.04);
    circle(cr, cx + s * 0.3, cy - s * 0.3, s * 0.035);
    setColour(cr, INK);
    cairo_fill(cr);
}

void teddyGlyph(cairo_t* cr, double cx, double cy, double s) {
    // The ears come first so that the head, painted next, hides their inner parts.
    for (int side : {-1, 1}) {
        circle(cr, cx + double(side) * s * 0.26, cy - s * 0.28, s * 0.13);
        fillAndOutline(cr, WOOD, s * 0.04);
    }
    circle(cr, cx, cy, s * 0.36);
    fillAndOutline(cr, WOOD, s * 0.04);
    circle(cr, cx, cy + s * 0.1, s * 0.14);
    fillAndOutline(cr, 0xE9C49A, s * 0.03);
    circle(cr, cx, cy + s * 0.05, s * 0.05);
    setColour(cr, INK);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        circle(cr, cx + double(side) * s * 0.14, cy - s * 0.08, s * 0.045);
        // No colour is set for the eyes: they take the INK left over from the nose, so a colour
        // change in between would reach them.
        cairo_fill(cr);
    }
}

void trumpetGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.45, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.1, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.42, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.42, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.1, cy + s * 0.05);
    cairo_line_to(cr, cx - s * 0.45, cy + s * 0.05);
    cairo_close_path(cr);
    fillAndOutline(cr, YELLOW, s * 0.04);
    for (int i = 0; i < 3; ++i) {
        // The left edges fall at -0.25 s, -0.15 s and -0.05 s. Each valve is 0.15 s tall from -0.2
        // s, so it stands exactly on the tube's upper edge at -0.05 s.
        cairo_rectangle(cr, cx - s * (0.25 - 0.1 * double(i)), cy - s * 0.2, s * 0.05, s * 0.15);
        fillAndOutline(cr, ORANGE, s * 0.025);
    }
}

void wandGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.35, cy + s * 0.38);
    cairo_line_to(cr, cx + s * 0.05, cy - s * 0.02);
    setColour(cr, INK);
    cairo_set_line_width(cr, s * 0.12);
    // Round caps lengthen the stick by half its width, 0.06 s, at both ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    star(cr, cx + s * 0.15, cy - s * 0.15, s * 0.3, 5);
    fillAndOutline(cr, YELLOW, s * 0.04);
    for (int i = 0; i < 3; ++i) {
        // The remainder lowers the middle sparkle: from the centre the three lie at (-0.3, -0.35),
        // (-0.05, -0.23) and (0.2, -0.35) times s.
        star(cr, cx - s * (0.3 - 0.25 * double(i)), cy - s * (0.35 - 0.12 * double(i % 2)),
             s * 0.06, 4);
        setColour(cr, PALETTE[std::size_t(i)]);
        cairo_fill(cr);
    }
}

void eraserGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -std::numbers::pi / 6);
    roundedRect(cr, -s * 0.38, -s * 0.18, s * 0.76, s * 0.36, s * 0.06);
    fillAndOutline(cr, PINK, s * 0.04);
    // The blue part overlies the right end of the pink one. Both end at 0.38 s, so a change to one
    // width needs the same change to the other.
    roundedRect(cr, s * 0.05, -s * 0.18, s * 0.33, s * 0.36, s * 0.06);
    fillAndOutline(cr, BLUE, s * 0.04);
    cairo_restore(cr);
}

// Takes the texture's name, not its glyph, and compares it whole; a name other than the two listed
// gives a yellow star.
void stickerStarGlyph(cairo_t* cr, double cx, double cy, double s, std::string_view who) {
    star(cr, cx, cy, s * 0.45, 5);
    const std::uint32_t colour = who == "stickers_mossa"    ? PINK
                                 : who == "stickers_tibbet" ? BLUE
                                                            : YELLOW;
    fillAndOutline(cr, colour, s * 0.04);
    faceFeatures(cr, cx, cy + s * 0.02, s * 0.22, false, 0.0);
}

void drawerGlyph(cairo_t* cr, const TextureSpec& spec) {
    // The shorter side keeps the glyph undistorted in an oblong texture: 120 by 80 gives s = 80
    // around the centre (60, 40).
    const double s = std::min(spec.width, spec.height);
    const std::string_view name = spec.glyph;
    const double cx = spec.width / 2.0;
    const double cy = spec.height / 2.0;
    // Glyph texts that differ only after the prefix share a drawing. Whatever matches no prefix
    // ends as a sticker star, so a new tool needs its own branch before the else.
    if (name.starts_with("drawer_tools_brush")) {
        brushGlyph(cr, cx, cy + s * 0.1, s, PINK);
    } else if (name.starts_with("drawer_tools_bucket")) {
        bucketGlyph(cr, cx, cy, s, BLUE);
    } else if (name.starts_with("drawer_tools_art")) {
        paletteGlyph(cr, cx, cy, s);
    } else if (name.starts_with("drawer_tools_dino")) {
        dinoGlyph(cr, cx, cy, s);
    } else if (name.starts_with("drawer_tools_teddy")) {
        teddyGlyph(cr, cx, cy, s);
    } else if (name.starts_with("drawer_tools_trumpet")) {
        trumpetGlyph(cr, cx, cy, s);
    } else if (name.starts_with("drawer_tools_wand")) {
        wandGlyph(cr, cx, cy, s);
    } else if (name.starts_with("drawer_tools_eraser")) {
        eraserGlyph(cr, cx, cy, s);
    } else {
        stickerStarGlyph(cr, cx, cy, s, spec.name);
    }
}

} // namespace

void drawDrawerIcon(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    // Holds cr and spec by reference, so it must not be kept beyond this call.
    const auto picture = [&] { drawerGlyph(cr, spec); };
    isHighlighted(spec) ? drawSelected(cr, w, h, picture) : picture();
}

void drawBrushShape(cairo_t* cr, const TextureSpec& spec) {
    // A paintbrush lying flat, bristles to the left.
    const double w = spec.width;
    const double h = spec.height;
    // The corner radius of 0.14 h is half the handle's height of 0.28 h, which rounds the ends
    // fully.
    roundedRect(cr, w * 0.42, h * 0.36, w * 0.55, h * 0.28, h * 0.14);
    fillAndOutline(cr, PINK, h * 0.05);
    cairo_rectangle(cr, w * 0.3, h * 0.3, w * 0.14, h * 0.4);
    fillAndOutline(cr, GREY, h * 0.05);
    cairo_move_to(cr, w * 0.3, h * 0.3);
    cairo_curve_to(cr, w * 0.15, h * 0.25, w * 0.06, h * 0.45, w * 0.03, h * 0.5);
    cairo_curve_to(cr, w * 0.06, h * 0.55, w * 0.15, h * 0.75, w * 0.3, h * 0.7);
    cairo_close_path(cr);
    fillAndOutline(cr, darker(PINK, 0.15), h * 0.05);
}

void drawPencil(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    cairo_rectangle(cr, w * 0.2, h * 0.3, w * 0.65, h * 0.4);
    fillAndOutline(cr, PINK, h * 0.05);
    // Starts at 0.82 w, inside the body that ends at 0.85 w, so no slit opens between them.
    roundedRect(cr, w * 0.82, h * 0.3, w * 0.14, h * 0.4, h * 0.12);
    fillAndOutline(cr, lighter(PINK, 0.5), h * 0.05);
    cairo_move_to(cr, w * 0.2, h * 0.3);
    cairo_line_to(cr, w * 0.04, h * 0.5);
    cairo_line_to(cr, w * 0.2, h * 0.7);
    cairo_close_path(cr);
    fillAndOutline(cr, 0xF2D3A8, h * 0.05);
    // The lead follows the slanted edges of the cone: at 0.09 w they stand at 0.4375 h and 0.5625
    // h, rounded here to 0.44 and 0.56. Moving the tip means working out both again.
    cairo_move_to(cr, w * 0.09, h * 0.44);
    cairo_line_to(cr, w * 0.04, h * 0.5);
    cairo_line_to(cr, w * 0.09, h * 0.56);
    cairo_close_path(cr);
    setColour(cr, darker(PINK, 0.3));
    cairo_fill(cr);
}

} // namespace datagen::texture
