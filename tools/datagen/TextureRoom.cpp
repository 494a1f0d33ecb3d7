/*
 * Draws furniture as flat layers from back to front, each layer covering the joints of the one
 * before. Positions and line widths are shares of the spec's size, so a drawing scales with its
 * texture. Chairs and tables take their colour from the number their name ends in.
 */
#include "tools/datagen/TextureRoom.h"

#include "tools/datagen/TextureShapes.h"

namespace datagen::texture {

void drawPictureFrame(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const double border = std::min(w, h) * 0.08;
    // Even-odd turns the inner rectangle into a hole, so one fill paints only the border and one
    // stroke inks both its edges. A 900 by 700 frame has a border of 56 and an opening of 788 by
    // 588.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const double inset = border * 0.08;
    roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, border * 0.6);
    cairo_rectangle(cr, border, border, w - 2 * border, h - 2 * border);
    fillAndOutline(cr, 0xE2A64A, border * 0.12);
    roundedRect(cr, border * 0.35, border * 0.35, w - border * 0.7, h - border * 0.7, border * 0.4);
    setColour(cr, 0xFFE08A);
    cairo_set_line_width(cr, border * 0.12);
    cairo_stroke(cr);
    // The context outlives this call, so cairo's default rule is put back for whatever is drawn
    // next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void drawChair(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    // Numbers count from 1 and wrap after the seven colours: 1 and 8 are both pink. A 0 would
    // index before the start.
    const std::uint32_t colour =
        PALETTE[std::size_t((trailingNumber(spec.name) - 1) % int(PALETTE.size()))];
    roundedRect(cr, w * 0.2, h * 0.05, w * 0.6, h * 0.5, w * 0.12);
    fillAndOutline(cr, colour, w * 0.03);
    for (double x : {w * 0.2, w * 0.72}) {
        cairo_rectangle(cr, x, h * 0.6, w * 0.08, h * 0.38);
        fillAndOutline(cr, darker(colour, 0.3), w * 0.025);
    }
    // Drawn after the back and the legs, the seat hides the back's lower edge and the leg tops,
    // which start at 0.6 of the height while the seat reaches 0.64.
    roundedRect(cr, w * 0.1, h * 0.52, w * 0.8, h * 0.12, w * 0.05);
    fillAndOutline(cr, lighter(colour, 0.2), w * 0.03);
    heart(cr, w / 2, h * 0.28, w * 0.12);
    setColour(cr, WHITE, 0.8);
    cairo_fill(cr);
}

void drawTable(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const int number = trailingNumber(spec.name);
    const std::uint32_t cloth = number == 1 ? PINK : number == 2 ? BLUE : YELLOW;
    for (double x : {w * 0.12, w * 0.84}) {
        cairo_rectangle(cr, x, h * 0.3, w * 0.04, h * 0.68);
        fillAndOutline(cr, WOOD, w * 0.008);
    }
    roundedRect(cr, w * 0.02, h * 0.1, w * 0.96, h * 0.28, h * 0.06);
    fillAndOutline(cr, cloth, w * 0.008);
    // The circles are centred on the cloth's lower edge (0.1 + 0.28 = 0.38) and have no outline,
    // so they cover the ink there and leave a scalloped hem.
    for (int i = 0; i < 8; ++i) {
        circle(cr, w * (0.08 + 0.12 * double(i)), h * 0.38, w * 0.03);
        setColour(cr, cloth);
        cairo_fill(cr);
    }
}

} // namespace datagen::texture
