#include "tools/datagen/TextureArt.h"

#include "tools/datagen/ClipIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace datagen {
namespace {

constexpr double PI = 3.14159265358979323846;

constexpr std::uint32_t PINK = 0xF35D9C;
constexpr std::uint32_t BLUE = 0x43AECE;
constexpr std::uint32_t YELLOW = 0xFFD23F;
constexpr std::uint32_t GREEN = 0x7BC950;
constexpr std::uint32_t ORANGE = 0xFF9A3C;
constexpr std::uint32_t PURPLE = 0x9B6DD6;
constexpr std::uint32_t RED = 0xE8453C;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t INK = 0x3A2E4A;
constexpr std::uint32_t WOOD = 0xB9793F;
constexpr std::uint32_t GREY = 0xC8C3CF;

constexpr std::array<std::uint32_t, 7> PALETTE{PINK, BLUE, YELLOW, GREEN, ORANGE, PURPLE, RED};

void setColour(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0) {
    cairo_set_source_rgba(cr, double((rgb >> 16) & 0xFF) / 255.0, double((rgb >> 8) & 0xFF) / 255.0,
                          double(rgb & 0xFF) / 255.0, alpha);
}

std::uint32_t lighter(std::uint32_t rgb, double share) {
    auto mix = [share](std::uint32_t c) {
        return std::uint32_t(std::lround(double(c) + (255.0 - double(c)) * share));
    };
    return (mix((rgb >> 16) & 0xFF) << 16) | (mix((rgb >> 8) & 0xFF) << 8) | mix(rgb & 0xFF);
}

std::uint32_t darker(std::uint32_t rgb, double share) {
    auto mix = [share](std::uint32_t c) {
        return std::uint32_t(std::lround(double(c) * (1.0 - share)));
    };
    return (mix((rgb >> 16) & 0xFF) << 16) | (mix((rgb >> 8) & 0xFF) << 8) | mix(rgb & 0xFF);
}

std::uint32_t colourNamed(std::string_view name) {
    if (name == "pink") {
        return PINK;
    }
    if (name == "blue") {
        return BLUE;
    }
    return YELLOW;
}

// A small deterministic hash, so shapes vary by name without any random source.
std::uint32_t hashOf(std::string_view text) {
    std::uint32_t h = 2166136261U;
    for (char c : text) {
        h = (h ^ std::uint32_t(static_cast<unsigned char>(c))) * 16777619U;
    }
    return h;
}

// The number a name ends in ("_03" gives 3, "0002" gives 2), 1 when there is none.
int trailingNumber(std::string_view name) {
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') {
        --start;
    }
    return start == name.size() ? 1 : std::stoi(std::string(name.substr(start)));
}

bool isHighlighted(const TextureSpec& spec) {
    const std::string_view name = spec.name;
    if (name.find("_selected") != std::string_view::npos) {
        return true;
    }
    return name.starts_with("drawer_tools_") || name.starts_with("done_menu_btn_") ||
                   name.starts_with("drawer_gen_btn_arrow")
               ? trailingNumber(name) % 2 == 0
               : false;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 1.5 * PI);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
}

// Fills the current path and draws the ink outline around it.
void fillAndOutline(cairo_t* cr, std::uint32_t fill, double lineWidth) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, INK);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A wobbly paint blob: a circle whose radius swells with a few seeded waves.
void blobPath(cairo_t* cr, double cx, double cy, double r, std::uint32_t seed) {
    const int lobes = 5 + int(seed % 4);
    const double phase = double(seed % 628) / 100.0;
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * PI * double(i) / double(steps);
        const double wave = 0.12 * std::sin(double(lobes) * a + phase) +
                            0.05 * std::sin(double(lobes * 2 + 1) * a + phase * 2);
        const double rr = r * (0.85 + wave);
        const double x = cx + rr * std::cos(a);
        const double y = cy + rr * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// A soft yellow glow behind a highlighted icon.
void glow(cairo_t* cr, double cx, double cy, double r) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 1.0, 0.86, 0.25, 0.95);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 1.0, 0.86, 0.25, 0.0);
    cairo_set_source(cr, pattern);
    circle(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void star(cairo_t* cr, double cx, double cy, double r, int points) {
    for (int i = 0; i < points * 2; ++i) {
        const double a = -PI / 2 + PI * double(i) / double(points);
        const double rr = i % 2 == 0 ? r : r * 0.45;
        const double x = cx + rr * std::cos(a);
        const double y = cy + rr * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy + r * 0.9);
    cairo_curve_to(cr, cx - r * 1.4, cy - r * 0.1, cx - r * 0.6, cy - r * 1.1, cx, cy - r * 0.4);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.1, cx + r * 1.4, cy - r * 0.1, cx, cy + r * 0.9);
    cairo_close_path(cr);
}

// Strokes a fat white arrow pointing at `angle` (0: right) around the centre.
void arrowGlyph(cairo_t* cr, double cx, double cy, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -size * 0.5, -size * 0.16);
    cairo_line_to(cr, size * 0.05, -size * 0.16);
    cairo_line_to(cr, size * 0.05, -size * 0.42);
    cairo_line_to(cr, size * 0.55, 0);
    cairo_line_to(cr, size * 0.05, size * 0.42);
    cairo_line_to(cr, size * 0.05, size * 0.16);
    cairo_line_to(cr, -size * 0.5, size * 0.16);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillAndOutline(cr, WHITE, size * 0.06);
}

void speaker(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.55, cy - s * 0.18);
    cairo_line_to(cr, cx - s * 0.3, cy - s * 0.18);
    cairo_line_to(cr, cx, cy - s * 0.45);
    cairo_line_to(cr, cx, cy + s * 0.45);
    cairo_line_to(cr, cx - s * 0.3, cy + s * 0.18);
    cairo_line_to(cr, cx - s * 0.55, cy + s * 0.18);
    cairo_close_path(cr);
    fillAndOutline(cr, WHITE, s * 0.06);
}

void whiteStroke(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, INK);
    cairo_set_line_width(cr, width * 1.6);
    cairo_stroke_preserve(cr);
    setColour(cr, WHITE);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void buttonGlyph(cairo_t* cr, std::string_view glyph, double cx, double cy, double s) {
    if (glyph == "home") {
        cairo_move_to(cr, cx, cy - s * 0.5);
        cairo_line_to(cr, cx + s * 0.5, cy - s * 0.02);
        cairo_line_to(cr, cx + s * 0.34, cy - s * 0.02);
        cairo_line_to(cr, cx + s * 0.34, cy + s * 0.42);
        cairo_line_to(cr, cx + s * 0.1, cy + s * 0.42);
        cairo_line_to(cr, cx + s * 0.1, cy + s * 0.15);
        cairo_line_to(cr, cx - s * 0.1, cy + s * 0.15);
        cairo_line_to(cr, cx - s * 0.1, cy + s * 0.42);
        cairo_line_to(cr, cx - s * 0.34, cy + s * 0.42);
        cairo_line_to(cr, cx - s * 0.34, cy - s * 0.02);
        cairo_line_to(cr, cx - s * 0.5, cy - s * 0.02);
        cairo_close_path(cr);
        fillAndOutline(cr, WHITE, s * 0.06);
    } else if (glyph == "help") {
        cairo_arc(cr, cx, cy - s * 0.15, s * 0.22, PI * 1.05, PI * 2.35);
        cairo_line_to(cr, cx, cy + s * 0.15);
        whiteStroke(cr, s * 0.14);
        circle(cr, cx, cy + s * 0.38, s * 0.09);
        fillAndOutline(cr, WHITE, s * 0.04);
    } else if (glyph == "sound_on" || glyph == "sound_off") {
        speaker(cr, cx - s * 0.1, cy, s);
        if (glyph == "sound_on") {
            for (int i = 1; i <= 2; ++i) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx - s * 0.05, cy, s * 0.2 * double(i), -PI / 4, PI / 4);
                whiteStroke(cr, s * 0.08);
            }
        } else {
            cairo_move_to(cr, cx + s * 0.15, cy - s * 0.18);
            cairo_line_to(cr, cx + s * 0.5, cy + s * 0.18);
            cairo_move_to(cr, cx + s * 0.5, cy - s * 0.18);
            cairo_line_to(cr, cx + s * 0.15, cy + s * 0.18);
            whiteStroke(cr, s * 0.09);
        }
    } else if (glyph == "done") {
        cairo_move_to(cr, cx - s * 0.38, cy);
        cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
        cairo_line_to(cr, cx + s * 0.42, cy - s * 0.32);
        whiteStroke(cr, s * 0.16);
    } else if (glyph == "close") {
        cairo_move_to(cr, cx - s * 0.3, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.3, cy + s * 0.3);
        cairo_move_to(cr, cx + s * 0.3, cy - s * 0.3);
        cairo_line_to(cr, cx - s * 0.3, cy + s * 0.3);
        whiteStroke(cr, s * 0.16);
    } else if (glyph == "save") {
        // A picture dropping into a tray.
        roundedRect(cr, cx - s * 0.28, cy - s * 0.5, s * 0.56, s * 0.42, s * 0.06);
        fillAndOutline(cr, WHITE, s * 0.05);
        heart(cr, cx, cy - s * 0.3, s * 0.11);
        setColour(cr, PINK);
        cairo_fill(cr);
        cairo_move_to(cr, cx - s * 0.45, cy + s * 0.05);
        cairo_line_to(cr, cx - s * 0.45, cy + s * 0.42);
        cairo_line_to(cr, cx + s * 0.45, cy + s * 0.42);
        cairo_line_to(cr, cx + s * 0.45, cy + s * 0.05);
        whiteStroke(cr, s * 0.1);
        cairo_move_to(cr, cx, cy - s * 0.02);
        cairo_line_to(cr, cx, cy + s * 0.25);
        cairo_move_to(cr, cx - s * 0.14, cy + s * 0.12);
        cairo_line_to(cr, cx, cy + s * 0.26);
        cairo_line_to(cr, cx + s * 0.14, cy + s * 0.12);
        whiteStroke(cr, s * 0.08);
    } else if (glyph == "back") {
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx + s * 0.05, cy + s * 0.05, s * 0.3, PI * 0.5, -PI * 0.5);
        whiteStroke(cr, s * 0.13);
        cairo_move_to(cr, cx - s * 0.12, cy - s * 0.45);
        cairo_line_to(cr, cx + s * 0.1, cy - s * 0.25);
        cairo_line_to(cr, cx - s * 0.12, cy - s * 0.05);
        whiteStroke(cr, s * 0.13);
    } else {
        const double angle = glyph == "left"   ? PI
                             : glyph == "up"   ? -PI / 2
                             : glyph == "down" ? PI / 2
                                               : 0;
        arrowGlyph(cr, cx, cy, s, angle);
    }
}

void drawRoundButton(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const double r = std::min(w, h) * 0.44;
    const bool pressed = isHighlighted(spec);
    std::string glyph = spec.glyph;
    if (spec.name.starts_with("drawer_gen_btn_arrow") && trailingNumber(spec.name) == 3) {
        glyph = "up";
    }
    const std::uint32_t base = glyph == "back" || glyph == "help" || glyph == "left" ? BLUE : PINK;
    const std::uint32_t fill = pressed ? lighter(base, 0.25) : base;
    // A darker rim below, so the button reads as something to press.
    circle(cr, w / 2, h / 2 + r * 0.08, r);
    setColour(cr, darker(base, 0.3));
    cairo_fill(cr);
    circle(cr, w / 2, h / 2 - (pressed ? 0 : r * 0.04), r * 0.96);
    fillAndOutline(cr, fill, r * 0.06);
    circle(cr, w / 2 - r * 0.35, h / 2 - r * 0.4, r * 0.22);
    setColour(cr, WHITE, 0.35);
    cairo_fill(cr);
    buttonGlyph(cr, glyph, w / 2, h / 2, r * 1.05);
}

// Eyes, cheeks and a smile of a face centred at (cx, cy) with radius r; `blink` closes the eyes.
void faceFeatures(cairo_t* cr, double cx, double cy, double r, bool blink, double mouthOpen) {
    for (int side : {-1, 1}) {
        const double ex = cx + double(side) * r * 0.36;
        const double ey = cy - r * 0.12;
        if (blink) {
            cairo_move_to(cr, ex - r * 0.16, ey);
            cairo_curve_to(cr, ex - r * 0.06, ey + r * 0.1, ex + r * 0.06, ey + r * 0.1,
                           ex + r * 0.16, ey);
            setColour(cr, INK);
            cairo_set_line_width(cr, r * 0.06);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        } else {
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, 1.0, 1.25);
            circle(cr, 0, 0, r * 0.17);
            cairo_restore(cr);
            fillAndOutline(cr, WHITE, r * 0.04);
            circle(cr, ex + r * 0.03, ey + r * 0.03, r * 0.085);
            setColour(cr, INK);
            cairo_fill(cr);
            circle(cr, ex + r * 0.06, ey - r * 0.01, r * 0.03);
            setColour(cr, WHITE);
            cairo_fill(cr);
        }
        circle(cr, cx + double(side) * r * 0.58, cy + r * 0.2, r * 0.12);
        setColour(cr, 0xFF8FB1, 0.6);
        cairo_fill(cr);
    }
    const double my = cy + r * 0.3;
    cairo_move_to(cr, cx - r * 0.25, my);
    cairo_curve_to(cr, cx - r * 0.1, my + r * (0.15 + mouthOpen), cx + r * 0.1,
                   my + r * (0.15 + mouthOpen), cx + r * 0.25, my);
    if (mouthOpen > 0.05) {
        cairo_close_path(cr);
        fillAndOutline(cr, 0x8A2F4F, r * 0.05);
    } else {
        setColour(cr, INK);
        cairo_set_line_width(cr, r * 0.06);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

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

// The character bounces over its frames and blinks on a few of them; the snort frames squash
// and open the mouth in the middle of the clip.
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
        roundedRect(cr, 0, h * 0.15, w, h * 0.85, h * 0.3);
        setColour(cr, BLUE);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, h * 0.15, w, h * 0.08);
        setColour(cr, WHITE, 0.35);
        cairo_fill(cr);
    } else if (spec.glyph == "ring") {
        circle(cr, w / 2, h / 2, s * 0.44);
        setColour(cr, WHITE);
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke_preserve(cr);
        setColour(cr, INK);
        cairo_set_line_width(cr, s * 0.02);
        cairo_stroke(cr);
    } else {
        const std::uint32_t colour = spec.glyph == "round" ? WHITE : colourNamed(spec.glyph);
        circle(cr, w / 2, h / 2, s * 0.45);
        fillAndOutline(cr, colour, s * 0.03);
        circle(cr, w / 2, h / 2, s * 0.38);
        setColour(cr, spec.glyph == "round" ? BLUE : WHITE, 0.5);
        cairo_set_line_width(cr, s * 0.03);
        cairo_stroke(cr);
    }
}

void brushGlyph(cairo_t* cr, double cx, double cy, double s, std::uint32_t tip) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -PI / 4);
    roundedRect(cr, -s * 0.08, -s * 0.05, s * 0.16, s * 0.55, s * 0.06);
    fillAndOutline(cr, WOOD, s * 0.04);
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
    cairo_restore(cr);
    fillAndOutline(cr, paint, s * 0.03);
    // A drip over the rim.
    cairo_move_to(cr, cx + s * 0.05, cy - s * 0.12);
    cairo_curve_to(cr, cx + s * 0.05, cy + s * 0.1, cx + s * 0.17, cy + s * 0.1, cx + s * 0.17,
                   cy - s * 0.1);
    setColour(cr, paint);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - s * 0.2, s * 0.35, PI * 1.1, PI * 1.9);
    setColour(cr, INK);
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
}

void paletteGlyph(cairo_t* cr, double cx, double cy, double s) {
    blobPath(cr, cx, cy, s * 0.45, 11);
    fillAndOutline(cr, 0xF7E3C3, s * 0.04);
    for (int i = 0; i < 5; ++i) {
        const double a = PI * (0.8 + 0.32 * double(i));
        circle(cr, cx + s * 0.26 * std::cos(a), cy + s * 0.26 * std::sin(a), s * 0.08);
        setColour(cr, PALETTE[std::size_t(i)]);
        cairo_fill(cr);
    }
    circle(cr, cx + s * 0.15, cy + s * 0.12, s * 0.07);
    setColour(cr, WHITE);
    cairo_fill(cr);
}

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
        cairo_rectangle(cr, cx - s * (0.25 - 0.1 * double(i)), cy - s * 0.2, s * 0.05, s * 0.15);
        fillAndOutline(cr, ORANGE, s * 0.025);
    }
}

void wandGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.35, cy + s * 0.38);
    cairo_line_to(cr, cx + s * 0.05, cy - s * 0.02);
    setColour(cr, INK);
    cairo_set_line_width(cr, s * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    star(cr, cx + s * 0.15, cy - s * 0.15, s * 0.3, 5);
    fillAndOutline(cr, YELLOW, s * 0.04);
    for (int i = 0; i < 3; ++i) {
        star(cr, cx - s * (0.3 - 0.25 * double(i)), cy - s * (0.35 - 0.12 * double(i % 2)),
             s * 0.06, 4);
        setColour(cr, PALETTE[std::size_t(i)]);
        cairo_fill(cr);
    }
}

void eraserGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -PI / 6);
    roundedRect(cr, -s * 0.38, -s * 0.18, s * 0.76, s * 0.36, s * 0.06);
    fillAndOutline(cr, PINK, s * 0.04);
    roundedRect(cr, s * 0.05, -s * 0.18, s * 0.33, s * 0.36, s * 0.06);
    fillAndOutline(cr, BLUE, s * 0.04);
    cairo_restore(cr);
}

void stickerStarGlyph(cairo_t* cr, double cx, double cy, double s, std::string_view who) {
    star(cr, cx, cy, s * 0.45, 5);
    const std::uint32_t colour = who == "stickers_mossa"    ? PINK
                                 : who == "stickers_tibbet" ? BLUE
                                                            : YELLOW;
    fillAndOutline(cr, colour, s * 0.04);
    faceFeatures(cr, cx, cy + s * 0.02, s * 0.22, false, 0.0);
}

// An art item's icon: the four outline drawings, then the three backgrounds.
void artCard(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    roundedRect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.9, h * 0.08);
    fillAndOutline(cr, WHITE, h * 0.03);
    const double cx = w / 2;
    const double cy = h / 2;
    const double s = h * 0.7;
    cairo_save(cr);
    roundedRect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.9, h * 0.08);
    cairo_clip(cr);
    switch (spec.frame) {
    case 0:
        star(cr, cx, cy, s * 0.45, 5);
        break;
    case 1:
        heart(cr, cx, cy, s * 0.4);
        break;
    case 2:
        for (int i = 0; i < 6; ++i) {
            const double a = PI * double(i) / 3;
            circle(cr, cx + s * 0.22 * std::cos(a), cy + s * 0.22 * std::sin(a), s * 0.14);
        }
        circle(cr, cx, cy, s * 0.12);
        break;
    case 3:
        circle(cr, cx, cy - s * 0.05, s * 0.3);
        circle(cr, cx - s * 0.22, cy - s * 0.32, s * 0.1);
        circle(cr, cx + s * 0.22, cy - s * 0.32, s * 0.1);
        break;
    default: {
        const std::uint32_t sky = spec.frame == 4   ? 0xBFE8F5
                                  : spec.frame == 5 ? 0xFCE1EC
                                                    : 0x2B2F6B;
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, sky);
        cairo_fill(cr);
        cairo_move_to(cr, 0, h * 0.7);
        cairo_curve_to(cr, w * 0.3, h * 0.55, w * 0.6, h * 0.85, w, h * 0.65);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        setColour(cr, spec.frame == 6 ? PURPLE : GREEN);
        cairo_fill(cr);
        circle(cr, w * 0.78, h * 0.3, h * 0.12);
        setColour(cr, spec.frame == 6 ? WHITE : YELLOW);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    }
    setColour(cr, INK);
    cairo_set_line_width(cr, h * 0.03);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawDrawerIcon(cairo_t* cr, const TextureSpec& spec) {
    if (spec.glyph == "art") {
        artCard(cr, spec);
        return;
    }
    const double w = spec.width;
    const double h = spec.height;
    const double s = std::min(w, h);
    if (isHighlighted(spec)) {
        glow(cr, w / 2, h / 2, s * 0.5);
    }
    const std::string_view name = spec.glyph;
    const double cx = w / 2;
    const double cy = h / 2;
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

// One shape of the sticker icons, picked by the icon's number.
void stickerShape(cairo_t* cr, int index, double cx, double cy, double s, std::uint32_t colour) {
    switch (index % 6) {
    case 0:
        star(cr, cx, cy, s * 0.42, 5);
        break;
    case 1:
        heart(cr, cx, cy, s * 0.36);
        break;
    case 2:
        for (int i = 0; i < 5; ++i) {
            const double a = 2 * PI * double(i) / 5 - PI / 2;
            circle(cr, cx + s * 0.2 * std::cos(a), cy + s * 0.2 * std::sin(a), s * 0.16);
        }
        break;
    case 3:
        circle(cr, cx - s * 0.18, cy + s * 0.05, s * 0.2);
        circle(cr, cx + s * 0.05, cy - s * 0.08, s * 0.25);
        circle(cr, cx + s * 0.25, cy + s * 0.08, s * 0.17);
        break;
    case 4:
        cairo_save(cr);
        cairo_translate(cr, cx, cy - s * 0.05);
        cairo_scale(cr, 0.8, 1.0);
        circle(cr, 0, 0, s * 0.34);
        cairo_restore(cr);
        cairo_move_to(cr, cx, cy + s * 0.29);
        cairo_line_to(cr, cx - s * 0.05, cy + s * 0.4);
        cairo_line_to(cr, cx + s * 0.05, cy + s * 0.4);
        cairo_close_path(cr);
        break;
    default:
        star(cr, cx, cy, s * 0.42, 8);
        break;
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillAndOutline(cr, colour, s * 0.035);
}

void drawSticker(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const double s = std::min(w, h);
    if (isHighlighted(spec)) {
        glow(cr, w / 2, h / 2, s * 0.5);
    }
    const std::string_view name = spec.name;
    const bool mossa = name.find("mossa") != std::string_view::npos;
    const bool tibbet = name.find("tibbet") != std::string_view::npos;
    const int index = spec.frameCount > 1 ? spec.frame : trailingNumber(name) - 1;
    // The special tools and animated stickers show the clip a tap on them lays.
    if (spec.glyph == "special" && drawClipIcon(cr, spec.name, w, h)) {
        return;
    }
    const std::uint32_t colour = mossa    ? PALETTE[std::size_t(index % 2 == 0 ? 0 : 5)]
                                 : tibbet ? PALETTE[std::size_t(index % 2 == 0 ? 1 : 3)]
                                          : PALETTE[std::size_t(index % int(PALETTE.size()))];
    stickerShape(cr, index + (mossa ? 1 : tibbet ? 2 : 0), w / 2, h / 2, s, colour);
    faceFeatures(cr, w / 2, h / 2, s * 0.17, index % 4 == 3, 0.0);
}

void drawPictureFrame(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const double border = std::min(w, h) * 0.08;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const double inset = border * 0.08;
    roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, border * 0.6);
    cairo_rectangle(cr, border, border, w - 2 * border, h - 2 * border);
    fillAndOutline(cr, 0xE2A64A, border * 0.12);
    roundedRect(cr, border * 0.35, border * 0.35, w - border * 0.7, h - border * 0.7, border * 0.4);
    setColour(cr, 0xFFE08A);
    cairo_set_line_width(cr, border * 0.12);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void drawChair(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const std::uint32_t colour =
        PALETTE[std::size_t((trailingNumber(spec.name) - 1) % int(PALETTE.size()))];
    roundedRect(cr, w * 0.2, h * 0.05, w * 0.6, h * 0.5, w * 0.12);
    fillAndOutline(cr, colour, w * 0.03);
    for (double x : {w * 0.2, w * 0.72}) {
        cairo_rectangle(cr, x, h * 0.6, w * 0.08, h * 0.38);
        fillAndOutline(cr, darker(colour, 0.3), w * 0.025);
    }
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
    for (int i = 0; i < 8; ++i) {
        circle(cr, w * (0.08 + 0.12 * double(i)), h * 0.38, w * 0.03);
        setColour(cr, cloth);
        cairo_fill(cr);
    }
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

void drawCurve(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const int number = trailingNumber(spec.name);
    const std::uint32_t colour = number == 1   ? WHITE
                                 : number == 2 ? lighter(PINK, 0.6)
                                               : lighter(BLUE, 0.6);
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
    setColour(cr, trailingNumber(spec.name) == 1 ? PINK : BLUE);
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

void drawBrushShape(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const double s = std::min(w, h);
    if (spec.glyph == "long") {
        // A paintbrush lying flat, bristles to the left.
        roundedRect(cr, w * 0.42, h * 0.36, w * 0.55, h * 0.28, h * 0.14);
        fillAndOutline(cr, PINK, h * 0.05);
        cairo_rectangle(cr, w * 0.3, h * 0.3, w * 0.14, h * 0.4);
        fillAndOutline(cr, GREY, h * 0.05);
        cairo_move_to(cr, w * 0.3, h * 0.3);
        cairo_curve_to(cr, w * 0.15, h * 0.25, w * 0.06, h * 0.45, w * 0.03, h * 0.5);
        cairo_curve_to(cr, w * 0.06, h * 0.55, w * 0.15, h * 0.75, w * 0.3, h * 0.7);
        cairo_close_path(cr);
        fillAndOutline(cr, darker(PINK, 0.15), h * 0.05);
        return;
    }
    if (spec.glyph == "rainbow") {
        const std::array<std::uint32_t, 5> bands{RED, ORANGE, YELLOW, GREEN, BLUE};
        for (std::size_t i = 0; i < bands.size(); ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, w / 2, h * 0.8, s * (0.42 - 0.07 * double(i)), PI, 2 * PI);
            setColour(cr, bands[i]);
            cairo_set_line_width(cr, s * 0.075);
            cairo_stroke(cr);
        }
        return;
    }
    if (isHighlighted(spec) || trailingNumber(spec.name) == 2) {
        glow(cr, w / 2, h / 2, s * 0.5);
    }
    if (spec.glyph == "fill") {
        blobPath(cr, w / 2, h / 2, s * 0.38, 7);
        fillAndOutline(cr, PINK, s * 0.03);
        return;
    }
    circle(cr, w / 2, h / 2, s * (trailingNumber(spec.name) == 1 ? 0.2 : 0.34));
    fillAndOutline(cr, BLUE, s * 0.03);
}

void drawPencil(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    cairo_rectangle(cr, w * 0.2, h * 0.3, w * 0.65, h * 0.4);
    fillAndOutline(cr, PINK, h * 0.05);
    roundedRect(cr, w * 0.82, h * 0.3, w * 0.14, h * 0.4, h * 0.12);
    fillAndOutline(cr, lighter(PINK, 0.5), h * 0.05);
    cairo_move_to(cr, w * 0.2, h * 0.3);
    cairo_line_to(cr, w * 0.04, h * 0.5);
    cairo_line_to(cr, w * 0.2, h * 0.7);
    cairo_close_path(cr);
    fillAndOutline(cr, 0xF2D3A8, h * 0.05);
    cairo_move_to(cr, w * 0.09, h * 0.44);
    cairo_line_to(cr, w * 0.04, h * 0.5);
    cairo_line_to(cr, w * 0.09, h * 0.56);
    cairo_close_path(cr);
    setColour(cr, darker(PINK, 0.3));
    cairo_fill(cr);
}

void drawSwatch(cairo_t* cr, const TextureSpec& spec) {
    const double s = std::min(spec.width, spec.height);
    const std::uint32_t paint = PALETTE[std::size_t((trailingNumber(spec.name) - 1) % 4)];
    bucketGlyph(cr, spec.width / 2.0, spec.height / 2.0 + s * 0.05, s, paint);
}

} // namespace

void drawTexture(cairo_t* cr, const TextureSpec& spec) {
    cairo_save(cr);
    switch (spec.style) {
    case TextureStyle::RoundButton:
        drawRoundButton(cr, spec);
        break;
    case TextureStyle::DrawerIcon:
        drawDrawerIcon(cr, spec);
        break;
    case TextureStyle::CharacterFace:
        drawCharacter(cr, spec);
        break;
    case TextureStyle::Splat:
        drawSplat(cr, spec);
        break;
    case TextureStyle::Panel:
        drawPanel(cr, spec);
        break;
    case TextureStyle::PictureFrame:
        drawPictureFrame(cr, spec);
        break;
    case TextureStyle::Chair:
        drawChair(cr, spec);
        break;
    case TextureStyle::Table:
        drawTable(cr, spec);
        break;
    case TextureStyle::Logo:
        drawLogo(cr, spec);
        break;
    case TextureStyle::Curve:
        drawCurve(cr, spec);
        break;
    case TextureStyle::CurveLine:
        drawCurveLine(cr, spec);
        break;
    case TextureStyle::Handle:
        drawHandle(cr, spec);
        break;
    case TextureStyle::Dot:
        drawDot(cr, spec);
        break;
    case TextureStyle::Caption:
        drawCaption(cr, spec);
        break;
    case TextureStyle::Sticker:
        drawSticker(cr, spec);
        break;
    case TextureStyle::Swatch:
        drawSwatch(cr, spec);
        break;
    case TextureStyle::BrushShape:
        drawBrushShape(cr, spec);
        break;
    case TextureStyle::Pencil:
        drawPencil(cr, spec);
        break;
    }
    cairo_restore(cr);
}

} // namespace datagen
