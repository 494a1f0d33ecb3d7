/*
 * Supplies the colour arithmetic, name parsing, path builders and finishing strokes that the
 * drawings are composed from. Shape helpers such as roundedRect and heart only append to the
 * current path, while fillAndOutline and whiteStroke paint that path and use it up, so a shape is
 * built directly before it is painted. Source colour, line width, cap and join stay set on the
 * context afterwards, so a caller sets those it depends on. Nothing here is random: variation
 * comes from a seed or a name, and the same input gives the same drawing.
 */
#include "tools/datagen/TextureShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace datagen::texture {

void setColour(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, double((rgb >> 16) & 0xFF) / 255.0, double((rgb >> 8) & 0xFF) / 255.0,
                          double(rgb & 0xFF) / 255.0, alpha);
}

// Each channel moves on its own and is rounded: 0x43 (67) with share 0.5 becomes 161. The share
// must lie between 0 and 1, or a channel leaves its byte and spills into its neighbours when they
// are packed again.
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

// This is 32-bit FNV-1a, relying on unsigned wrap-around. The cast to unsigned char keeps bytes
// above 127 from being sign-extended, so the hash is the same whether char is signed or not.
std::uint32_t hashOf(std::string_view text) {
    std::uint32_t h = 2166136261U;
    for (char c : text) {
        h = (h ^ std::uint32_t(static_cast<unsigned char>(c))) * 16777619U;
    }
    return h;
}

// Walks back over the closing digits only, so digits earlier in the name don't count. A run of
// digits too large for an int makes std::stoi throw.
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
    // Only in these families does an even number mean the highlighted twin: "0002" is one, "0001"
    // is not. A name without a number counts as 1 and so is plain. Elsewhere the number is
    // ignored, and only "_selected" marks a twin.
    return name.starts_with("drawer_tools_") || name.starts_with("done_menu_btn_") ||
                   name.starts_with("drawer_gen_btn_arrow")
               ? trailingNumber(name) % 2 == 0
               : false;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Capping the radius at half the shorter side keeps the corner arcs from overlapping; a larger
    // request gives a pill shape.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
    // straight sides come from that same joining between the four arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
}

void fillAndOutline(cairo_t* cr, std::uint32_t fill, double lineWidth) {
    setColour(cr, fill);
    // The fill must keep the path for the stroke that follows. The stroke is centred on the path,
    // so half of lineWidth lies outside the shape.
    cairo_fill_preserve(cr);
    setColour(cr, INK);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A seed of 10 gives 7 lobes, a finer wave of 15 and a phase of 0.1. Both wave counts are whole
// numbers, so the outline meets itself after a full turn. The waves add at most 0.17 either way,
// which keeps the radius between 0.68 and 1.02 of r.
void blobPath(cairo_t* cr, double cx, double cy, double r, std::uint32_t seed) {
    const int lobes = 5 + int(seed % 4);
    const double phase = double(seed % 628) / 100.0;
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * std::numbers::pi * double(i) / double(steps);
        const double wave = 0.12 * std::sin(double(lobes) * a + phase) +
                            0.05 * std::sin(double(lobes * 2 + 1) * a + phase * 2);
        const double rr = r * (0.85 + wave);
        const double x = cx + rr * std::cos(a);
        const double y = cy + rr * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r) {
    // A warm halo, strongest just inside its ring and fading out to the icon's edge...
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1.0, 0.94, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(halo, 0.72, 1.0, 0.8, 0.12, 0.95);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1.0, 0.8, 0.12, 0.0);
    cairo_set_source(cr, halo);
    circle(cr, cx, cy, r);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this only gives up ours.
    cairo_pattern_destroy(halo);
    // ...and a bright ring in it, which still reads where the icon covers the halo's middle.
    circle(cr, cx, cy, r * 0.8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
}

namespace {

// The picture's silhouette grown by `radius` in one colour: the picture used as a mask, laid
// at points around a circle.
void edgeAround(cairo_t* cr, cairo_pattern_t* picture, double radius, double red, double green,
                double blue, double alpha) {
    constexpr int STEPS = 16;
    for (int i = 0; i < STEPS; ++i) {
        const double a = 2 * std::numbers::pi * double(i) / STEPS;
        cairo_save(cr);
        // The shift moves the mask, and the save and restore around it make each step start from
        // the same origin instead of adding up. Copies overlap, so with an alpha below 1 the edge
        // grows denser where they do.
        cairo_translate(cr, radius * std::cos(a), radius * std::sin(a));
        cairo_set_source_rgba(cr, red, green, blue, alpha);
        cairo_mask(cr, picture);
        cairo_restore(cr);
    }
}

} // namespace

void drawSelected(cairo_t* cr, double width, double height, const std::function<void()>& picture) {
    const double size = std::min(width, height);
    glow(cr, width / 2, height / 2, size * 0.5);
    // The picture goes into a group first because its silhouette is needed as a mask before it is
    // shown. The group also saves and restores the context, so settings made by the callback don't
    // leak out.
    cairo_push_group(cr);
    picture();
    cairo_pattern_t* drawn = cairo_pop_group(cr);
    // The wide warm edge comes first, the narrow white one over it and the picture last, hiding
    // the inner parts of both. A 160 unit icon gets edges of 11.2 and 4.8 units.
    edgeAround(cr, drawn, size * 0.07, 1.0, 0.8, 0.12, 0.35);
    edgeAround(cr, drawn, size * 0.03, 1.0, 1.0, 1.0, 1.0);
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    cairo_pattern_destroy(drawn);
}

// Alternates outer and inner corners, starting at the top: 5 points make 10 corners, 36 degrees
// apart.
void star(cairo_t* cr, double cx, double cy, double r, int points) {
    for (int i = 0; i < points * 2; ++i) {
        const double a = -std::numbers::pi / 2 + std::numbers::pi * double(i) / double(points);
        const double rr = i % 2 == 0 ? r : r * 0.45;
        const double x = cx + rr * std::cos(a);
        const double y = cy + rr * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Runs from the bottom tip up the left side to the notch, then back down the mirrored right side.
void heart(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy + r * 0.9);
    cairo_curve_to(cr, cx - r * 1.4, cy - r * 0.1, cx - r * 0.6, cy - r * 1.1, cx, cy - r * 0.4);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.1, cx + r * 1.4, cy - r * 0.1, cx, cy + r * 0.9);
    cairo_close_path(cr);
}

void whiteStroke(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, INK);
    // The ink line is 1.6 times as wide, so 0.3 of the width shows on either side once the white
    // covers its middle.
    cairo_set_line_width(cr, width * 1.6);
    cairo_stroke_preserve(cr);
    setColour(cr, WHITE);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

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
            // The scale applies only while the path is built, making the eye taller than wide.
            // Restoring before the stroke keeps the path but gives the outline an even thickness.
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
    // A mouth open by more than 0.05 is closed along the top and filled; below that the curve
    // stays an open smile line. The curve sinks three quarters as far as its control points, so
    // 0.3 gives a mouth about 0.34 r deep.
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

} // namespace datagen::texture
