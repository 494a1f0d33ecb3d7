/*
 * Draws round buttons and the separate layers of a scroll arrow, with sizes taken as shares of a
 * radius, which itself is a share of the texture's shorter side. A round button is painted from
 * back to front: rim, disc, gloss, then the glyph, which is picked by name and built round the
 * button's centre. The arrow layers share one circle, and the number at the end of the texture's
 * name decides what is done with it. Angles follow cairo's axes, where y grows downwards and a
 * positive angle turns clockwise.
 */
#include "tools/datagen/TextureButtons.h"

#include "tools/datagen/TextureShapes.h"

#include <algorithm>
#include <numbers>
#include <string>

namespace datagen::texture {

namespace {

// Strokes a fat white arrow pointing at `angle` (0: right) around the centre.
void arrowGlyph(cairo_t* cr, double cx, double cy, double size, double angle) {
    // The turn applies only while the points are added. The restore drops the transform but keeps
    // the path, as cairo's path is not part of the saved state, so the fill below still finds the
    // arrow.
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

// The speaker lies wholly to the left of `cx`, from 0.55 of `s` away up to the cone's flat edge at
// `cx` itself, which leaves the right side free for the waves or the cross.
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

// Draws the named glyph centred on (cx, cy), with `s` as its full size: most parts stay within
// half of `s` from the centre. Expects an empty path, since the branches add their points to
// whatever path is there.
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
        // The hook runs clockwise from just above the left, over the top, to the lower right, and
        // the line then leads back to the middle. cairo_arc would draw a line from an existing
        // current point; there is none here, because the gloss's fill in drawRoundButton has
        // cleared the path.
        cairo_arc(cr, cx, cy - s * 0.15, s * 0.22, std::numbers::pi * 1.05,
                  std::numbers::pi * 2.35);
        cairo_line_to(cr, cx, cy + s * 0.15);
        whiteStroke(cr, s * 0.14);
        circle(cr, cx, cy + s * 0.38, s * 0.09);
        fillAndOutline(cr, WHITE, s * 0.04);
    } else if (glyph == "sound_on" || glyph == "sound_off") {
        // Shifted left by a tenth of `s`, so the speaker spans 0.65 to 0.1 of `s` left of the
        // centre and balances what is added on the right.
        speaker(cr, cx - s * 0.1, cy, s);
        if (glyph == "sound_on") {
            for (int i = 1; i <= 2; ++i) {
                // Keeps each wave a separate arc, with no line leading into it. The radii are 0.2
                // and 0.4 of `s`, each a quarter circle facing right.
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx - s * 0.05, cy, s * 0.2 * double(i), -std::numbers::pi / 4,
                          std::numbers::pi / 4);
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
        // The card is painted before the heart, which would otherwise be hidden under its white.
        fillAndOutline(cr, WHITE, s * 0.05);
        heart(cr, cx, cy - s * 0.3, s * 0.11);
        setColour(cr, PINK);
        cairo_fill(cr);
        // Three sides only: the path is left open at the top, where the arrow enters. The arrow's
        // tip at 0.26 of `s` stops short of the tray's floor at 0.42.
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
        // Going backwards from a half to minus a half of pi passes through 0, so the half ring
        // bulges to the right; cairo_arc with the same angles would add a full turn to the end and
        // bulge to the left.
        cairo_arc_negative(cr, cx + s * 0.05, cy + s * 0.05, s * 0.3, std::numbers::pi * 0.5,
                           -std::numbers::pi * 0.5);
        whiteStroke(cr, s * 0.13);
        cairo_move_to(cr, cx - s * 0.12, cy - s * 0.45);
        cairo_line_to(cr, cx + s * 0.1, cy - s * 0.25);
        cairo_line_to(cr, cx - s * 0.12, cy - s * 0.05);
        whiteStroke(cr, s * 0.13);
    } else {
        // The arrows share one shape and differ only in their turn. "right" has no test of its
        // own: it takes angle 0, and so does a name that no branch knows.
        const double angle = glyph == "left"   ? std::numbers::pi
                             : glyph == "up"   ? -std::numbers::pi / 2
                             : glyph == "down" ? std::numbers::pi / 2
                                               : 0;
        arrowGlyph(cr, cx, cy, s, angle);
    }
}

} // namespace

// The lower drawer's scroll arrow in three layers that the view tints and stacks: 1 the line art
// (ring and an arrow pointing up, turned for the down button), 2 the fill, both white so the
// theme's colours show as they are, and 3 the shadow.
void drawArrowPart(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    // Leaves room for the ring's stroke: in a 100 by 100 texture the radius is 42 and the stroke
    // 5.04 wide, so the ring ends 44.52 from the centre, inside the 50 available.
    const double r = std::min(w, h) * 0.42;
    const int part = trailingNumber(spec.name);
    circle(cr, w / 2, h / 2, r);
    if (part == 3) {
        setColour(cr, INK, 0.3);
        cairo_fill(cr);
        return;
    }
    if (part == 2) {
        setColour(cr, WHITE);
        cairo_fill(cr);
        return;
    }
    // Part 1 and whatever number is neither 2 nor 3 end up here. The ring's stroke is centred on
    // the circle that the other two parts fill, so its inner half overlaps their edge.
    setColour(cr, WHITE);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    cairo_move_to(cr, w / 2 - r * 0.45, h / 2 + r * 0.2);
    cairo_line_to(cr, w / 2, h / 2 - r * 0.3);
    cairo_line_to(cr, w / 2 + r * 0.45, h / 2 + r * 0.2);
    cairo_set_line_width(cr, r * 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// In a 100 by 100 texture the radius is 44 and the rim's lowest point is 97.52. The disc's own
// circle ends at 90.48, or at 92.24 when pressed, so less of the rim shows below a pressed button.
void drawRoundButton(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const double r = std::min(w, h) * 0.44;
    const bool pressed = isHighlighted(spec);
    const std::string& glyph = spec.glyph;
    const std::uint32_t base = glyph == "back" || glyph == "help" || glyph == "left" ? BLUE : PINK;
    const std::uint32_t fill = pressed ? lighter(base, 0.25) : base;
    // A darker rim below, so the button reads as something to press.
    circle(cr, w / 2, h / 2 + r * 0.08, r);
    // Taken from `base` and not from `fill`, so the rim keeps its colour when the pressed disc
    // turns lighter.
    setColour(cr, darker(base, 0.3));
    cairo_fill(cr);
    circle(cr, w / 2, h / 2 - (pressed ? 0 : r * 0.04), r * 0.96);
    fillAndOutline(cr, fill, r * 0.06);
    // The gloss lies over the disc but under the glyph. Both are placed from the texture's middle,
    // so they stay put when the disc moves.
    circle(cr, w / 2 - r * 0.35, h / 2 - r * 0.4, r * 0.22);
    setColour(cr, WHITE, 0.35);
    cairo_fill(cr);
    buttonGlyph(cr, glyph, w / 2, h / 2, r * 1.05);
}

} // namespace datagen::texture
