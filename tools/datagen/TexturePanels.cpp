#include "tools/datagen/TexturePanels.h"

#include "tools/datagen/TextureShapes.h"

#include <cmath>
#include <string>

namespace datagen::texture {

namespace {

// The lower drawer's wavy top edge over a filled band.
void wavePath(cairo_t* cr, double w, double y, double amplitude) {
    cairo_move_to(cr, 0, y);
    const int waves = 8;
    for (int i = 0; i < waves; ++i) {
        const double x0 = w * double(i) / waves;
        const double x1 = w * (double(i) + 1) / waves;
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y - amplitude, x0 + (x1 - x0) * 0.7, y - amplitude,
                       x1, y);
    }
}

} // namespace

void drawSplat(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const std::uint32_t colour = colourNamed(spec.glyph);
    const std::uint32_t seed = hashOf(spec.name);
    const double r = std::min(w, h) * 0.42;
    blobPath(cr, w / 2, h / 2, r, seed);
    setColour(cr, colour);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = double((seed >> (i * 3)) % 628) / 100.0;
        const double d = r * (1.0 + 0.1 * double(i % 2));
        circle(cr, w / 2 + d * std::cos(a), h / 2 + d * std::sin(a),
               r * (0.06 + 0.02 * double(i % 3)));
        cairo_fill(cr);
    }
    blobPath(cr, w / 2 - r * 0.2, h / 2 - r * 0.25, r * 0.35, seed >> 5);
    setColour(cr, WHITE, 0.25);
    cairo_fill(cr);
}

void drawPanel(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const double s = std::min(w, h);
    if (spec.glyph == "modal") {
        roundedRect(cr, s * 0.03, s * 0.03, w - s * 0.06, h - s * 0.06, s * 0.1);
        fillAndOutline(cr, WHITE, s * 0.012);
        roundedRect(cr, s * 0.06, s * 0.06, w - s * 0.12, h - s * 0.12, s * 0.08);
        setColour(cr, PINK);
        cairo_set_line_width(cr, s * 0.02);
        cairo_stroke(cr);
    } else if (spec.glyph == "bar") {
        // The lower edge of the help screen's lilac bars: the bar's colour hanging down in
        // scallops, edged in pink.
        constexpr std::uint32_t BAR_LILAC = 0xECD6F2;
        wavePath(cr, w, h * 0.45, -h * 0.4);
        cairo_line_to(cr, w, 0);
        cairo_line_to(cr, 0, 0);
        cairo_close_path(cr);
        setColour(cr, BAR_LILAC);
        cairo_fill(cr);
        wavePath(cr, w, h * 0.45, -h * 0.4);
        setColour(cr, PINK);
        cairo_set_line_width(cr, h * 0.12);
        cairo_stroke(cr);
    } else if (spec.glyph == "edge") {
        // Stretched along an edge and tinted by the view: white, so the tint shows as it is.
        roundedRect(cr, 0, h * 0.3, w, h * 0.4, h * 0.2);
        setColour(cr, WHITE);
        cairo_fill(cr);
    } else if (spec.glyph == "plate") {
        // The bar a label sits on, tinted by the view: white, so the tint shows as it is. Its
        // corners stay within a third of its height, so it stretches as a nine-slice.
        const double r = h * 0.28;
        roundedRect(cr, s * 0.04, s * 0.04, w - s * 0.08, h - s * 0.08, r);
        fillAndOutline(cr, WHITE, s * 0.035);
        roundedRect(cr, s * 0.12, s * 0.12, w - s * 0.24, h - s * 0.24, r * 0.75);
        setColour(cr, INK, 0.15);
        cairo_set_line_width(cr, s * 0.025);
        cairo_stroke(cr);
    } else if (spec.glyph == "column") {
        // Behind both characters' buttons of the side menu, over either theme's colour: a pale
        // card in no character's colour.
        roundedRect(cr, s * 0.04, s * 0.04, w - s * 0.08, h - s * 0.08, s * 0.3);
        setColour(cr, WHITE, 0.55);
        cairo_fill_preserve(cr);
        setColour(cr, WHITE, 0.9);
        cairo_set_line_width(cr, s * 0.03);
        cairo_stroke(cr);
    } else if (spec.glyph == "ring") {
        circle(cr, w / 2, h / 2, s * 0.44);
        setColour(cr, WHITE);
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke_preserve(cr);
        setColour(cr, INK);
        cairo_set_line_width(cr, s * 0.02);
        cairo_stroke(cr);
    } else if (spec.glyph == "shadow") {
        // Under a round button and the top of its white label: dark, so the label reads.
        circle(cr, w / 2, h / 2, s * 0.45);
        setColour(cr, INK, 0.3);
        cairo_fill(cr);
    } else {
        circle(cr, w / 2, h / 2, s * 0.45);
        fillAndOutline(cr, colourNamed(spec.glyph), s * 0.03);
        circle(cr, w / 2, h / 2, s * 0.38);
        setColour(cr, WHITE, 0.5);
        cairo_set_line_width(cr, s * 0.03);
        cairo_stroke(cr);
    }
}

void drawCurve(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    // Every fill is white: the drawers tint each with its theme colour.
    const std::uint32_t colour = WHITE;
    wavePath(cr, w, h * 0.5, h * 0.45);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill(cr);
}

void drawCurveLine(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    wavePath(cr, w, h * 0.85, h * 0.7);
    setColour(cr, WHITE);
    cairo_set_line_width(cr, h * 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawHandle(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    roundedRect(cr, w * 0.04, h * 0.1, w * 0.92, h * 0.8, h * 0.4);
    fillAndOutline(cr, PINK, h * 0.06);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, w / 2 + double(i) * w * 0.1, h * 0.3);
        cairo_line_to(cr, w / 2 + double(i) * w * 0.1, h * 0.7);
    }
    whiteStroke(cr, h * 0.08);
}

void drawDot(cairo_t* cr, const TextureSpec& spec) {
    const double s = std::min(spec.width, spec.height);
    circle(cr, spec.width / 2.0, spec.height / 2.0, s * 0.4);
    fillAndOutline(cr, trailingNumber(spec.name) == 2 ? PINK : GREY, s * 0.06);
}

// The speech bubble of a caption, its tail towards the character who speaks; CaptionArt
// writes the name in it. The bubble and its tail are outlined as one shape: both are stroked
// twice as wide as the edge, then filled over the inner half of the stroke.
void drawCaption(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const bool mossa = spec.name.find("mossa") != std::string::npos;
    roundedRect(cr, w * 0.02, h * 0.05, w * 0.96, h * 0.75, h * 0.25);
    // The tail winds the same way as the bubble on both sides, so the two fill as one shape.
    cairo_move_to(cr, w * (mossa ? 0.3 : 0.8), h * 0.78);
    cairo_line_to(cr, w * (mossa ? 0.15 : 0.85), h * 0.97);
    cairo_line_to(cr, w * (mossa ? 0.2 : 0.7), h * 0.78);
    cairo_close_path(cr);
    setColour(cr, INK);
    cairo_set_line_width(cr, h * 0.05);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, lighter(mossa ? PINK : BLUE, 0.9));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

} // namespace datagen::texture
