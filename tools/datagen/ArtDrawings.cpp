/*
 * Holds the drawing code for the colouring pages and the background scenes, and two tables that
 * pair each with its output file. Scenes are painted from back to front, and small helpers such as
 * the cloud, flower, sun and tree are shared between them. Edge colour and line width stay on the
 * painter from one call to the next, so a scene sets them again wherever a helper may have changed
 * them. A helper that sets no edge of its own takes the caller's.
 */
#include "tools/datagen/ArtDrawings.h"

#include "tools/datagen/ArtCharacters.h"
#include "tools/datagen/ArtSizes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace datagen {
namespace {

// For the colouring pages only. The background scenes take their own w and h from BACKGROUND_SIZE,
// so a helper that uses W or H, such as ground(), does not suit them.
constexpr double W = DRAWING_SIZE.width;
constexpr double H = DRAWING_SIZE.height;

void blank(ArtPainter&) {}

void ground(ArtPainter& p, double y) {
    p.setLineWidth(10);
    cairo_move_to(p.cr(), 60, y);
    // The control points lie 30 above and 30 below y, which bends the line into a shallow wave.
    cairo_curve_to(p.cr(), W * 0.35, y - 30, W * 0.65, y + 30, W - 60, y);
    p.line();
}

void popcornPuff(ArtPainter& p, double x, double y, double r) {
    p.setLineWidth(8);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * std::numbers::pi * i / 5;
        // Five lobes, 72 degrees apart. Their radius of 0.6 r is larger than their distance of
        // 0.55 r from the middle, so they leave no hole there, and the puff reaches 1.15 r in all.
        p.circle(x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.6);
        p.shape(0xFFF8DC);
    }
}

void mossaPopcorn(ArtPainter& p) {
    ground(p, H - 150);
    // The pose is given by position: x, y, size, arms up, feet.
    drawMossa(p, {W / 2, H * 0.4, 820, false, true});
    // The box held in front of the belly, puffs spilling over its rim.
    const double boxTop = H * 0.66;
    for (int i = 0; i < 5; ++i) {
        // Drawn before the box, whose front then hides the lower part of each puff. The five stand
        // 90 apart from -180 to 180, the second and fourth 30 higher.
        popcornPuff(p, W / 2 - 180 + i * 90, boxTop - 30 - (i % 2) * 30, 62);
    }
    p.setLineWidth(10);
    p.polygon({{W / 2 - 240, boxTop},
               {W / 2 + 240, boxTop},
               {W / 2 + 190, boxTop + 380},
               {W / 2 - 190, boxTop + 380}});
    p.shape(0xFF4444);
    for (const double t : {-0.5, 0.0, 0.5}) {
        // The stripes narrow with the box: the right one runs from 120 off the middle at the rim
        // to 95 at the bottom.
        cairo_move_to(p.cr(), W / 2 + t * 240, boxTop);
        cairo_line_to(p.cr(), W / 2 + t * 190, boxTop + 380);
        p.line();
    }
    // Puffs flying about.
    popcornPuff(p, 230, 330, 64);
    popcornPuff(p, W - 240, 270, 60);
    popcornPuff(p, 200, 900, 56);
    popcornPuff(p, W - 200, 820, 66);
}

void cloud(ArtPainter& p, double x, double y, double s) {
    p.setLineWidth(9);
    // Starts without a current point, so no stray line leads into the first arc.
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), x - s * 0.6, y, s * 0.4, std::numbers::pi * 0.5, std::numbers::pi * 1.5);
    cairo_arc(p.cr(), x, y - s * 0.25, s * 0.55, std::numbers::pi * 1.05, std::numbers::pi * 1.95);
    // cairo_arc adds full turns until the end angle passes the start, so this one runs from the
    // top through the right side to the bottom. Closing the path then draws the flat base, and the
    // cloud spans from x - s to x + s.
    cairo_arc(p.cr(), x + s * 0.6, y, s * 0.4, std::numbers::pi * 1.5, std::numbers::pi * 0.5);
    cairo_close_path(p.cr());
    p.shape(0xFFFFFF);
}

void flower(ArtPainter& p, double x, double y, double s) {
    // Green stays the edge colour after the return, so a caller that draws on must set its own.
    p.setEdge(0x2E7D32);
    p.setLineWidth(8);
    cairo_move_to(p.cr(), x, y);
    cairo_line_to(p.cr(), x, y + s * 2.2);
    p.line();
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * std::numbers::pi * i / 6;
        // Neighbouring petals are 0.7 s apart and 0.9 s wide, so they overlap in a closed ring,
        // whose middle the last circle covers.
        p.circle(x + s * 0.7 * std::cos(a), y + s * 0.7 * std::sin(a), s * 0.45);
        p.shape(0xFF7EB6);
    }
    p.circle(x, y, s * 0.45);
    p.shape(0xFF8C42);
}

void tibbet(ArtPainter& p) {
    ground(p, H - 170);
    cloud(p, 300, 250, 200);
    cloud(p, W - 330, 360, 160);
    flower(p, 220, H - 420, 70);
    flower(p, W - 230, H - 400, 60);
    // Comes last, to stand in front of the clouds and flowers.
    drawTibbet(p, {W / 2, H * 0.52, 860, true, true});
}

void skate(ArtPainter& p, double x, double y) {
    p.setLineWidth(10);
    p.roundRect(x - 120, y - 110, 150, 150, 40);
    p.shape(0x4CB944);
    p.roundRect(x - 130, y + 10, 270, 70, 35);
    p.shape(0x4CB944);
    // The wheels overlap the plate by 7 units, and their lowest point is 157 below y, which
    // matters when placing a skate on the ground.
    for (const double dx : {-70.0, 80.0}) {
        p.circle(x + dx, y + 115, 42);
        p.shape(0xFFD23F);
        p.circle(x + dx, y + 115, 12);
        p.shape(0xFFFFFF);
    }
}

void mossaSkates(ArtPainter& p) {
    ground(p, H - 120);
    for (int i = 0; i < 3; ++i) {
        // Each of the three speed lines is 170 long and starts 30 further right than the one
        // above.
        const double y = H * 0.34 + i * 120;
        cairo_move_to(p.cr(), 90 + i * 30, y);
        cairo_line_to(p.cr(), 260 + i * 30, y);
        p.line();
    }
    skate(p, W / 2 - 200, H - 360);
    skate(p, W / 2 + 170, H - 360);
    // With `feet` false the figure has none of its own, and the skates drawn above take their
    // place.
    drawMossa(p, {W / 2, H * 0.42, 820, true, false});
}

void sun(ArtPainter& p, double x, double y, double r) {
    p.setEdge(0xE0A000);
    p.setLineWidth(12);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12;
        // The rays start at 1.25 r, clear of the disc, and end at 1.6 r: for a radius of 110, from
        // 137.5 to 176.
        cairo_move_to(p.cr(), x + r * 1.25 * std::cos(a), y + r * 1.25 * std::sin(a));
        cairo_line_to(p.cr(), x + r * 1.6 * std::cos(a), y + r * 1.6 * std::sin(a));
        p.line();
    }
    p.circle(x, y, r);
    p.shape(0xFFD93D);
}

void tree(ArtPainter& p, double x, double y, double s) {
    p.setEdge(0x5A3A1A);
    p.setLineWidth(8);
    // y is neither the top nor the foot of the tree: the trunk runs from 0.2 s above it to 0.8 s
    // below. The crown reaches 0.05 s below y and so covers the trunk's top.
    p.roundRect(x - s * 0.15, y - s * 0.2, s * 0.3, s * 1.0, s * 0.05);
    p.shape(0x8B5A2B);
    p.setEdge(0x2E7D32);
    p.circle(x, y - s * 0.55, s * 0.6);
    p.shape(0x5CBF4C);
}

void house(ArtPainter& p) {
    const double w = BACKGROUND_SIZE.width;
    const double h = BACKGROUND_SIZE.height;
    p.flood(0x9ED9F5);
    sun(p, w - 360, 230, 110);
    // Only the colour changes here; the line width is still the 12 that sun() set.
    p.setEdge(0x3E8E3E);
    p.polygon({{0, h * 0.68}, {w, h * 0.62}, {w, h}, {0, h}});
    p.shape(0x7BCB5A);
    tree(p, 420, h * 0.55, 420);
    // The house: walls, roof, door, two windows and a chimney.
    const double hx = w * 0.42;
    const double hy = h * 0.36;
    p.setEdge(0x7A3B1C);
    p.setLineWidth(10);
    // The chimney comes before the roof, whose slope then cuts off its lower end.
    p.roundRect(hx + 420, hy - 150, 90, 200, 6);
    p.shape(0xB5533C);
    p.roundRect(hx, hy + 120, 700, 460, 8);
    p.shape(0xFFE4A8);
    // The eaves reach 60 beyond the walls on both sides and 10 below their top edge, which hides
    // the seam.
    p.polygon({{hx - 60, hy + 130}, {hx + 350, hy - 170}, {hx + 760, hy + 130}});
    p.shape(0xD9534F);
    p.roundRect(hx + 290, hy + 330, 130, 250, 60);
    p.shape(0x3C7DD9);
    for (const double wx : {hx + 80, hx + 510}) {
        p.roundRect(wx, hy + 220, 120, 120, 10);
        p.shape(0xCFEFFF);
        // Both bars go into one path, which the single line() below strokes.
        cairo_move_to(p.cr(), wx + 60, hy + 220);
        cairo_line_to(p.cr(), wx + 60, hy + 340);
        cairo_move_to(p.cr(), wx, hy + 280);
        cairo_line_to(p.cr(), wx + 120, hy + 280);
        p.line();
    }
    // cloud() sets no edge colour; without this line it would take the brown of the house.
    p.setEdge(0xA0A0A0);
    cloud(p, 700, 200, 150);
    flower(p, w - 300, h - 280, 50);
    flower(p, w - 180, h - 240, 44);
}

void beach(ArtPainter& p) {
    const double w = BACKGROUND_SIZE.width;
    const double h = BACKGROUND_SIZE.height;
    p.flood(0x8FD3FF);
    sun(p, 400, 250, 120);
    p.setEdge(0x1F6FA8);
    p.setLineWidth(8);
    // The lower edge is only rough, as the sand is painted over it. The sand's curve meets it at
    // the left and lies above it elsewhere, so no sky shows between them.
    p.polygon({{0, h * 0.45}, {w, h * 0.45}, {w, h * 0.72}, {0, h * 0.78}});
    p.shape(0x2F9BDE);
    for (int i = 0; i < 7; ++i) {
        const double x = 120 + i * 260.0;
        const double y = h * 0.55 + (i % 2) * 60;
        cairo_move_to(p.cr(), x, y);
        cairo_curve_to(p.cr(), x + 40, y - 30, x + 80, y - 30, x + 120, y);
        p.line();
    }
    p.setEdge(0xC9A23F);
    cairo_move_to(p.cr(), 0, h * 0.78);
    cairo_curve_to(p.cr(), w * 0.3, h * 0.7, w * 0.7, h * 0.76, w, h * 0.7);
    cairo_line_to(p.cr(), w, h);
    cairo_line_to(p.cr(), 0, h);
    cairo_close_path(p.cr());
    p.shape(0xF7DC8C);
    // A striped umbrella on its pole, a ball and a starfish in the sand.
    const double ux = w * 0.7;
    const double uy = h * 0.55;
    p.setEdge(0x5A3A1A);
    p.setLineWidth(12);
    cairo_move_to(p.cr(), ux, uy);
    cairo_line_to(p.cr(), ux + 40, h * 0.92);
    p.line();
    p.setEdge(0x8A1C1C);
    p.setLineWidth(8);
    for (int i = 0; i < 4; ++i) {
        // y grows downwards, so angles from pi to 2 pi make the upper half. Four wedges of 45
        // degrees fill it, and the 4.0 keeps the division from dropping the fraction.
        const double a0 = std::numbers::pi * (1 + i / 4.0);
        const double a1 = std::numbers::pi * (1 + (i + 1) / 4.0);
        cairo_new_sub_path(p.cr());
        // Starting at the hub and closing back to it turns the arc into a wedge. The canopy
        // follows the pole so as to cover its upper end.
        cairo_move_to(p.cr(), ux, uy);
        cairo_arc(p.cr(), ux, uy, 280, a0, a1);
        cairo_close_path(p.cr());
        p.shape(i % 2 == 0 ? 0xFF5A5A : 0xFFFFFF);
    }
    p.setEdge(0x333333);
    p.circle(w * 0.3, h * 0.86, 80);
    p.shape(0xFFD23F);
    p.setEdge(0xB34700);
    p.star(w * 0.5, h * 0.9, 70, 30, 5);
    p.shape(0xFF8C42);
    p.setEdge(0xA0A0A0);
    cloud(p, w * 0.45, 200, 150);
}

void school(ArtPainter& p) {
    const double w = BACKGROUND_SIZE.width;
    const double h = BACKGROUND_SIZE.height;
    p.flood(0xFFF1C9);
    p.setEdge(0x8B5A2B);
    p.setLineWidth(8);
    p.polygon({{0, h * 0.78}, {w, h * 0.78}, {w, h}, {0, h}});
    p.shape(0xD9A066);
    for (int i = 1; i < 8; ++i) {
        cairo_move_to(p.cr(), i * w / 8, h * 0.78);
        cairo_line_to(p.cr(), i * w / 8 - 80, h);
        p.line();
    }
    // The blackboard with chalk shapes, a clock, a window and a shelf of books.
    p.setEdge(0x6B4226);
    p.setLineWidth(22);
    p.roundRect(w * 0.28, h * 0.16, w * 0.44, h * 0.4, 12);
    p.shape(0x2E5E3E);
    p.setEdge(0xFFFFFF);
    p.setLineWidth(10);
    p.polygon({{w * 0.33, h * 0.42}, {w * 0.36, h * 0.26}, {w * 0.39, h * 0.42}});
    // line() rather than shape(), so the board stays visible inside the chalk figures.
    p.line();
    p.circle(w * 0.45, h * 0.36, 50);
    p.line();
    p.star(w * 0.6, h * 0.34, 70, 30, 5);
    p.line();
    p.setEdge(0x333333);
    p.setLineWidth(10);
    p.circle(w * 0.8, h * 0.2, 90);
    p.shape(0xFFFFFF);
    // Each hand starts with its own move to the centre, so the two strokes stay separate.
    cairo_move_to(p.cr(), w * 0.8, h * 0.2);
    cairo_line_to(p.cr(), w * 0.8, h * 0.2 - 60);
    cairo_move_to(p.cr(), w * 0.8, h * 0.2);
    cairo_line_to(p.cr(), w * 0.8 + 45, h * 0.2 + 10);
    p.line();
    p.setEdge(0x6B4226);
    p.setLineWidth(14);
    p.roundRect(w * 0.12, h * 0.14, w * 0.14, h * 0.3, 8);
    p.shape(0xAEE3FF);
    cairo_move_to(p.cr(), w * 0.19, h * 0.14);
    cairo_line_to(p.cr(), w * 0.19, h * 0.44);
    p.line();
    p.roundRect(w * 0.73, h * 0.5, w * 0.15, 24, 6);
    p.shape(0x8B5A2B);
    const std::array<std::uint32_t, 5> books{0xE74C3C, 0x3498DB, 0xF1C40F, 0x2ECC71, 0x9B59B6};
    p.setLineWidth(6);
    for (std::size_t i = 0; i < books.size(); ++i) {
        const double bx = w * 0.74 + double(i) * 52;
        // What an odd book loses in height it gains at the top: 130 high from 130 above the shelf,
        // against 150 from 150. All of them therefore stand on the shelf's upper edge, 8 units
        // apart.
        p.roundRect(bx, h * 0.5 - 150 + double(i % 2) * 20, 44, 150 - double(i % 2) * 20, 4);
        p.shape(books[i]);
    }
    p.setEdge(0x8B5A2B);
    p.setLineWidth(10);
    p.roundRect(w * 0.32, h * 0.66, w * 0.36, 50, 10);
    p.shape(0xE8B877);
    for (const double lx : {w * 0.34, w * 0.64}) {
        // The legs start exactly where the table top ends, 50 below its upper edge.
        p.roundRect(lx, h * 0.66 + 50, 30, h * 0.2, 6);
        p.shape(0xC48A4A);
    }
}

// The size has to grow with the list: too small does not compile, too large leaves an entry with a
// null `draw` that callers would call. The order is also the order on the contact sheet.
constexpr std::array<ArtPicture, 4> DRAWINGS{{
    {"img/art/drawings/0000_blank.png", &blank},
    {"img/art/drawings/mossa_popcorn.png", &mossaPopcorn},
    {"img/art/drawings/tibbet.png", &tibbet},
    {"img/art/drawings/mossa_skates.png", &mossaSkates},
}};

constexpr std::array<ArtPicture, 3> BACKGROUNDS{{
    {"img/art/backgrounds/house.jpg", &house},
    {"img/art/backgrounds/beach.jpg", &beach},
    {"img/art/backgrounds/school.jpg", &school},
}};

} // namespace

std::span<const ArtPicture> artDrawings() {
    // The span points at a table that lives as long as the program, so callers may keep it.
    return DRAWINGS;
}
std::span<const ArtPicture> artBackgrounds() {
    return BACKGROUNDS;
}

} // namespace datagen
