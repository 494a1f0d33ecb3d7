#include "tools/datagen/TextureCharacters.h"

#include "tools/datagen/TextureShapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace datagen::texture {

namespace {

struct Character {
    std::uint32_t colour;
    bool pointyEars;
    bool antenna;
};

Character characterNamed(std::string_view name) {
    if (name == "mossa") {
        return {PINK, false, false};
    }
    if (name == "tibbet") {
        return {BLUE, true, false};
    }
    if (name == "fizzet") {
        return {YELLOW, false, true};
    }
    if (name == "dallop") {
        return {GREEN, true, true};
    }
    return {PURPLE, false, true};
}

} // namespace

void drawCharacter(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const Character who = characterNamed(spec.glyph);
    const double t = double(spec.frame) / double(std::max(1, spec.frameCount));
    const double bounce = std::sin(2 * PI * t);
    const bool blink = spec.frameCount > 4 && spec.frame % 12 >= 9 && spec.frame % 12 <= 10;
    const double mouth =
        spec.name.find("snort") != std::string::npos ? 0.25 * std::max(0.0, bounce) : 0.0;
    // Head, body and antenna span about 3.3 radii; the squash pivots on the feet, so the
    // character never leaves its frame.
    const double r = std::min(w * 0.38, h * 0.27);
    const double squash = 1.0 + 0.06 * bounce;
    const double feetY = h - r * 0.05 - std::max(0.0, bounce) * r * 0.12;

    cairo_save(cr);
    cairo_translate(cr, w / 2, feetY);
    cairo_scale(cr, 1.0 / squash, squash);
    cairo_translate(cr, 0, -r * 1.64);
    // Ears or horns first, behind the head.
    for (int side : {-1, 1}) {
        const double ex = double(side) * r * 0.62;
        if (who.pointyEars) {
            cairo_move_to(cr, ex - r * 0.22, -r * 0.55);
            cairo_line_to(cr, ex + double(side) * r * 0.15, -r * 1.2);
            cairo_line_to(cr, ex + r * 0.22, -r * 0.6);
            cairo_close_path(cr);
        } else {
            circle(cr, ex, -r * 0.78, r * 0.26);
        }
        fillAndOutline(cr, darker(who.colour, 0.1), r * 0.05);
    }
    if (who.antenna) {
        cairo_move_to(cr, 0, -r * 0.9);
        cairo_curve_to(cr, r * 0.1, -r * 1.2, -r * 0.1, -r * 1.3, r * 0.05, -r * 1.45);
        setColour(cr, INK);
        cairo_set_line_width(cr, r * 0.06);
        cairo_stroke(cr);
        circle(cr, r * 0.05, -r * 1.5, r * 0.1);
        fillAndOutline(cr, lighter(who.colour, 0.4), r * 0.04);
    }
    // Arms behind the body; the right one waves twice over the clip.
    const double wave = std::sin(4 * PI * t);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, double(side) * r * 0.5, r * 1.05);
        cairo_rotate(cr, double(side) * (side > 0 ? 0.9 + 0.5 * wave : 0.7));
        cairo_scale(cr, 0.4, 1.0);
        circle(cr, 0, -r * 0.3, r * 0.3);
        cairo_restore(cr);
        fillAndOutline(cr, darker(who.colour, 0.12), r * 0.05);
    }
    // Body below the head.
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.8);
    circle(cr, 0, r * 1.35, r * 0.7);
    cairo_restore(cr);
    fillAndOutline(cr, darker(who.colour, 0.08), r * 0.05);
    circle(cr, 0, 0, r);
    fillAndOutline(cr, who.colour, r * 0.05);
    faceFeatures(cr, 0, 0, r, blink, mouth);
    cairo_restore(cr);
}

void drawLogo(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    // A rainbow arch over the two lead characters.
    const std::array<std::uint32_t, 5> bands{RED, ORANGE, YELLOW, GREEN, BLUE};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2, h * 0.95, h * (0.85 - 0.08 * double(i)), PI, 2 * PI);
        setColour(cr, bands[i]);
        cairo_set_line_width(cr, h * 0.08);
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        TextureSpec face;
        face.width = int(h * 0.6);
        face.height = int(h * 0.7);
        face.glyph = side < 0 ? "mossa" : "tibbet";
        cairo_save(cr);
        cairo_translate(cr, w / 2 + double(side) * h * 0.9 - h * 0.3, h * 0.3);
        drawCharacter(cr, face);
        cairo_restore(cr);
    }
}

} // namespace datagen::texture
