/*
 * Holds the sticker drawings as plain functions over an ArtPainter, and finds the drawing that
 * belongs to an icon id. A drawing sets a pen, lays a path through the painter or through cairo
 * itself, and paints it before starting the next, working from back to front so that later parts
 * hide the joins of earlier ones. Coordinates are absolute, in a box whose centre is C on both
 * axes. The table near the end ties the functions to their groups, and the order of its rows gives
 * the stickers their numbers.
 */
#include "tools/datagen/StickerImages.h"

#include "tools/datagen/ArtCharacters.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace datagen {
namespace {

constexpr double C = 128; // the centre of the sticker box
constexpr std::uint32_t PINK = 0xF78FBF;
constexpr std::uint32_t DEEP_PINK = 0xE0457B;
constexpr std::uint32_t PINK_EDGE = 0x8A2C5C;
constexpr std::uint32_t BLUE = 0x6CC3E6;
constexpr std::uint32_t DEEP_BLUE = 0x2F7FC1;
constexpr std::uint32_t BLUE_EDGE = 0x1F4E6B;

// The pen stays set until it is changed, so a drawing that alters it for one part has to set it
// again for the next. The sun, for example, draws its rays at width 10 and then calls this again
// to get 6 for the face.
void pen(ArtPainter& p, std::uint32_t edge, double width = 6) {
    p.setEdge(edge);
    p.setLineWidth(width);
}

// Uses whatever pen is set. The move starts a new piece of path, so the segment is not joined to
// an earlier point.
void segment(ArtPainter& p, double x0, double y0, double x1, double y1) {
    cairo_move_to(p.cr(), x0, y0);
    cairo_line_to(p.cr(), x1, y1);
    p.line();
}

void star(ArtPainter& p) {
    pen(p, 0xC98A00);
    p.star(C, C + 8, 112, 48, 5);
    p.shape(0xFFD93D);
}

void heart(ArtPainter& p) {
    pen(p, 0x9E1B32);
    p.heart(C, C + 6, 210);
    p.shape(0xFF4D6D);
}

void sun(ArtPainter& p) {
    pen(p, 0xD98C00, 10);
    // Twelve rays, 30 degrees apart, run from 72 to 112 units out. They stay clear of the face,
    // whose edge ends at 62 plus half the pen's 6, which is 65.
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12;
        segment(p, C + 72 * std::cos(a), C + 72 * std::sin(a), C + 112 * std::cos(a),
                C + 112 * std::sin(a));
    }
    pen(p, 0xD98C00);
    p.circle(C, C, 62);
    p.shape(0xFFD93D);
    p.circle(C - 22, C - 12, 7);
    p.solid(0x5A3A1A);
    p.circle(C + 22, C - 12, 7);
    p.solid(0x5A3A1A);
    p.smile(C, C + 14, 50, 22);
    p.line();
}

// Petals sit at distance r, 60 degrees apart, which puts neighbouring centres r apart; with a
// radius of 0.62 r they overlap. They reach inwards to 0.38 r, and the middle of 0.6 r, drawn
// last, covers their inner ends and the hole between them.
void flowerHead(ArtPainter& p, double x, double y, double r, std::uint32_t petal,
                std::uint32_t middle) {
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * std::numbers::pi * i / 6;
        p.circle(x + r * std::cos(a), y + r * std::sin(a), r * 0.62);
        p.shape(petal);
    }
    p.circle(x, y, r * 0.6);
    p.shape(middle);
}

void flower(ArtPainter& p) {
    pen(p, 0x2E7D32, 10);
    // The stem starts at y 128, behind the lower petals, so the head has to be drawn after it.
    segment(p, C, C, C, 240);
    pen(p, 0x2E7D32);
    p.ellipse(C + 34, 196, 30, 14, -0.5);
    p.shape(0x5CBF4C);
    pen(p, 0xA0306A);
    flowerHead(p, C, 96, 44, 0xFF7EB6, 0xFFD23F);
}

void car(ArtPainter& p) {
    pen(p, 0x8A1C1C);
    p.roundRect(64, 74, 120, 70, 24);
    p.shape(0xE74C3C);
    // The body begins at y 118 while the cabin goes down to 144. Drawing the body second hides the
    // cabin's lower edge and makes the two read as one car.
    p.roundRect(22, 118, 212, 70, 22);
    p.shape(0xE74C3C);
    pen(p, 0x8A1C1C, 5);
    p.roundRect(82, 88, 38, 34, 8);
    p.shape(0xCFEFFF);
    p.roundRect(130, 88, 38, 34, 8);
    p.shape(0xCFEFFF);
    pen(p, 0x222222);
    for (const double x : {72.0, 184.0}) {
        p.circle(x, 190, 30);
        p.shape(0x333333);
        p.circle(x, 190, 11);
        p.shape(0xCCCCCC);
    }
}

void ball(ArtPainter& p) {
    pen(p, 0x1F4E8A);
    p.circle(C, C, 108);
    p.shape(0xFFFFFF);
    {
        // A cairo clip lasts until the state is restored, so this guard and its block confine the
        // clip to the bands.
        const PainterState kept(p);
        p.circle(C, C, 108);
        // Clipping uses up the current path, which is why the circle is laid again for the outline
        // after the block.
        cairo_clip(p.cr());
        const std::array<std::uint32_t, 3> bands{0xE74C3C, 0x3498DB, 0xF1C40F};
        for (std::size_t i = 0; i < bands.size(); ++i) {
            // The bands start 120 degrees apart and are 60 wide, covering 0 to 60, 120 to 180 and
            // 240 to 300. White wedges of the same width remain between them.
            const double a = 2 * std::numbers::pi * double(i) / 3;
            cairo_new_sub_path(p.cr());
            cairo_move_to(p.cr(), C, C);
            cairo_arc(p.cr(), C, C, 108, a, a + std::numbers::pi / 3);
            cairo_close_path(p.cr());
            p.shape(bands[i]);
        }
    }
    // The bands have painted over the inner half of the first outline, so the rim is drawn once
    // more.
    p.circle(C, C, 108);
    p.line();
    p.circle(C, C, 22);
    p.shape(0xFFFFFF);
}

void cake(ArtPainter& p) {
    pen(p, 0x7A4A2A);
    p.roundRect(36, 120, 184, 108, 14);
    p.shape(0xC9824A);
    p.roundRect(36, 112, 184, 40, 18);
    p.shape(0xFFF0F5);
    // The drips are centred at x 60, 106, 152 and 198 on y 152, the icing's lower edge (112 + 40).
    // Moving the icing means moving them too.
    for (int i = 0; i < 4; ++i) {
        p.circle(60 + i * 46, 152, 10);
        p.shape(0xFFF0F5);
    }
    p.circle(C, 106, 20);
    p.shape(0xE74C3C);
    pen(p, 0x3C7DD9);
    p.roundRect(C - 8, 36, 16, 56, 4);
    p.shape(0x8FD3FF);
    pen(p, 0xD98C00, 4);
    p.ellipse(C, 24, 9, 16);
    p.shape(0xFFB627);
}

void fish(ArtPainter& p) {
    pen(p, 0xB34700);
    // The tail's point at x 196 lies inside the body, which reaches 112 + 92 = 204, so the tail
    // goes first.
    p.polygon({{196, C}, {244, 80}, {244, 176}});
    p.shape(0xFF8C42);
    p.ellipse(112, C, 92, 62);
    p.shape(0xFFA94D);
    p.polygon({{96, 70}, {140, 48}, {150, 78}});
    p.shape(0xFF8C42);
    p.circle(62, 114, 14);
    p.shape(0xFFFFFF);
    p.circle(60, 116, 7);
    p.solid(0x1A1A1A);
    for (const double x : {110.0, 140.0}) {
        // Without a new sub-path cairo would draw a straight line from any current point to the
        // start of the arc.
        cairo_new_sub_path(p.cr());
        cairo_arc(p.cr(), x, C, 26, -std::numbers::pi / 3, std::numbers::pi / 3);
        p.line();
    }
}

void tree(ArtPainter& p) {
    pen(p, 0x5A3A1A);
    // The trunk comes first so that the two side circles, reaching down to y 164, hide its upper
    // corners at 140.
    p.roundRect(108, 140, 40, 100, 8);
    p.shape(0x8B5A2B);
    pen(p, 0x2E7D32);
    p.circle(84, 112, 52);
    p.shape(0x5CBF4C);
    p.circle(172, 112, 52);
    p.shape(0x5CBF4C);
    p.circle(C, 76, 62);
    p.shape(0x5CBF4C);
    for (const Vec a : {Vec{100, 70}, Vec{160, 100}, Vec{120, 128}}) {
        p.circle(a.x, a.y, 9);
        p.shape(0xE74C3C);
    }
}

void house(ArtPainter& p) {
    pen(p, 0x7A3B1C);
    p.roundRect(52, 112, 152, 124, 6);
    p.shape(0xFFE4A8);
    // The roof's base at y 118 lies below the wall's top at 112, so the roof must follow the wall
    // to cover that edge.
    p.polygon({{28, 118}, {C, 28}, {228, 118}});
    p.shape(0xD9534F);
    p.roundRect(108, 160, 42, 76, 18);
    p.shape(0x3C7DD9);
    p.roundRect(66, 132, 32, 32, 4);
    p.shape(0xCFEFFF);
    p.roundRect(160, 132, 32, 32, 4);
    p.shape(0xCFEFFF);
}

void rainbow(ArtPainter& p) {
    const std::array<std::uint32_t, 6> colours{0xE74C3C, 0xFF8C42, 0xFFD93D,
                                               0x5CBF4C, 0x3498DB, 0x9B59B6};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        p.setEdge(colours[i]);
        p.setLineWidth(16);
        cairo_new_sub_path(p.cr());
        // The radii fall by 15, from 108 to 33, while the line is 16 wide, so neighbouring bands
        // overlap by 1 and leave no gap. As y grows downwards, the angles from pi to 2 pi give the
        // upper half.
        cairo_arc(p.cr(), C, 190, 108 - double(i) * 15, std::numbers::pi, 2 * std::numbers::pi);
        p.line();
    }
    pen(p, 0x9AAAB5);
    // The clouds come after the bands and cover the feet of the outer ones.
    for (const double x : {36.0, 220.0}) {
        p.circle(x - 14, 196, 22);
        p.shape(0xFFFFFF);
        p.circle(x + 14, 196, 22);
        p.shape(0xFFFFFF);
        p.circle(x, 182, 24);
        p.shape(0xFFFFFF);
    }
}

void balloon(ArtPainter& p) {
    pen(p, 0x555555, 4);
    // The string starts at y 186, behind the knot, and the knot's tip at 180 lies behind the
    // balloon, which reaches 188. That fixes the order of the three.
    cairo_move_to(p.cr(), C, 186);
    cairo_curve_to(p.cr(), 100, 210, 156, 226, C, 250);
    p.line();
    pen(p, 0x1F6FA8);
    p.polygon({{C, 180}, {C - 12, 196}, {C + 12, 196}});
    p.shape(0x3498DB);
    p.ellipse(C, 102, 72, 86);
    p.shape(0x3498DB);
    p.ellipse(C - 28, 70, 12, 20, 0.4);
    p.tint(0xB9E3FF);
}

// Mossa's stickers: pink things.
void mossaFace(ArtPainter& p) {
    // The face comes from the characters' shared drawing and not from a copy, so a change made
    // there shows on the sticker too.
    drawMossaFace(p, C, C, 236);
}

void bow(ArtPainter& p) {
    pen(p, PINK_EDGE);
    p.polygon({{C, C}, {24, 64}, {24, 192}});
    p.shape(PINK);
    p.polygon({{C, C}, {232, 64}, {232, 192}});
    p.shape(PINK);
    // The knot is drawn last because it hides the point at C where both loops meet.
    p.roundRect(C - 24, C - 28, 48, 56, 14);
    p.shape(DEEP_PINK);
}

void cupcake(ArtPainter& p) {
    pen(p, PINK_EDGE);
    p.polygon({{56, 132}, {200, 132}, {180, 236}, {76, 236}});
    p.shape(0xFFB3D1);
    for (const double x : {100.0, C, 156.0}) {
        // The pleats lean inwards with the narrowing wrapper: each foot keeps 0.7 of its distance
        // from the centre, so the line from x 100 ends at 108.4 and the middle one stays upright.
        segment(p, x, 136, x - (x - C) * 0.3, 232);
    }
    p.ellipse(C, 124, 86, 34);
    p.shape(0xFFF0F5);
    p.ellipse(C, 92, 64, 36);
    p.shape(0xFFF0F5);
    p.circle(C, 56, 20);
    p.shape(0xE74C3C);
}

void iceCream(ArtPainter& p) {
    pen(p, 0x8B5A2B);
    p.polygon({{76, 124}, {180, 124}, {C, 246}});
    p.shape(0xE8B877);
    pen(p, PINK_EDGE);
    p.circle(C, 86, 62);
    p.shape(PINK);
    // The two small scoops come after the cone and the big scoop and hide where these meet.
    p.circle(96, 118, 30);
    p.shape(PINK);
    p.circle(160, 118, 30);
    p.shape(PINK);
    p.circle(C, 30, 14);
    p.shape(0xE74C3C);
}

void lollipop(ArtPainter& p) {
    pen(p, 0x9A9A9A, 12);
    segment(p, C, 150, C, 244);
    pen(p, PINK_EDGE);
    p.circle(C, 96, 86);
    p.shape(PINK);
    p.setEdge(0xFFFFFF);
    p.setLineWidth(14);
    cairo_new_sub_path(p.cr());
    for (int i = 0; i < 80; ++i) {
        const double a = i * 0.2;
        const double r = i * 0.95;
        // With no current point, cairo's first line_to acts as a move, so the spiral begins at the
        // centre. After 80 steps of 0.2 radians it has made about two and a half turns and its
        // radius is 79 * 0.95 = 75; half the line width takes that to 82, still within the sweet's
        // 86.
        cairo_line_to(p.cr(), C + r * std::cos(a), 96 + r * std::sin(a));
    }
    p.line();
}

void crown(ArtPainter& p) {
    pen(p, 0xB0770A);
    p.polygon({{30, 200}, {30, 80}, {80, 130}, {C, 50}, {176, 130}, {226, 80}, {226, 200}});
    p.shape(0xFFD23F);
    for (const double x : {80.0, C, 176.0}) {
        p.circle(x, 170, 14);
        p.shape(DEEP_PINK);
    }
}

void butterfly(ArtPainter& p) {
    pen(p, PINK_EDGE);
    // The sign mirrors both the offset and the tilt, so one set of numbers serves both sides. The
    // body is drawn after the loop to cover the seam where the wings meet.
    for (const double side : {-1.0, 1.0}) {
        p.ellipse(C + side * 56, 88, 58, 50, side * 0.4);
        p.shape(PINK);
        p.ellipse(C + side * 46, 170, 40, 36, -side * 0.4);
        p.shape(DEEP_PINK);
        p.circle(C + side * 60, 86, 16);
        p.shape(0xFFF0F5);
    }
    p.ellipse(C, C, 14, 80);
    p.shape(0x6B3A5A);
    pen(p, 0x6B3A5A, 5);
    segment(p, C - 4, 52, 104, 20);
    segment(p, C + 4, 52, 152, 20);
}

void popcorn(ArtPainter& p) {
    pen(p, 0xB08A3A);
    for (int i = 0; i < 5; ++i) {
        // Odd pieces sit 20 higher, giving heights of 78, 58, 78, 58 and 78. The bucket, drawn
        // next, hides their lower parts from y 90 down.
        p.circle(64 + i * 32, 78 - (i % 2) * 20, 30);
        p.shape(0xFFF8DC);
    }
    pen(p, PINK_EDGE);
    p.polygon({{44, 90}, {212, 90}, {192, 240}, {64, 240}});
    p.shape(0xFFFFFF);
    for (const double t : {-0.6, 0.0, 0.6}) {
        // The stripes follow the bucket's taper, whose half width shrinks from 84 at the top to 64
        // at the foot. For t = 0.6 the stripe's middle runs from x 178.4 to 166.4. New bucket
        // corners need new factors here.
        p.polygon({{C + t * 84 - 14, 92},
                   {C + t * 84 + 14, 92},
                   {C + t * 64 + 11, 238},
                   {C + t * 64 - 11, 238}});
        p.shape(DEEP_PINK);
    }
}

void skate(ArtPainter& p) {
    pen(p, PINK_EDGE);
    p.roundRect(52, 30, 100, 140, 30);
    p.shape(PINK);
    p.roundRect(40, 130, 184, 60, 28);
    p.shape(PINK);
    for (const double x : {80.0, 186.0}) {
        p.circle(x, 212, 30);
        p.shape(0xFFD23F);
    }
    pen(p, 0xFFFFFF, 6);
    segment(p, 90, 70, 130, 70);
    segment(p, 90, 100, 130, 100);
}

void tulip(ArtPainter& p) {
    pen(p, 0x2E7D32, 10);
    // The stem's top at y 120 is hidden by the flower, which reaches down to 150 in the middle.
    segment(p, C, 120, C, 244);
    pen(p, 0x2E7D32);
    p.ellipse(C - 34, 200, 34, 14, 0.6);
    p.shape(0x5CBF4C);
    pen(p, PINK_EDGE);
    p.polygon(
        {{70, 50}, {100, 80}, {C, 34}, {156, 80}, {186, 50}, {180, 120}, {C, 150}, {76, 120}});
    p.shape(PINK);
}

void shell(ArtPainter& p) {
    pen(p, PINK_EDGE);
    cairo_new_sub_path(p.cr());
    cairo_move_to(p.cr(), C, 220);
    // The control points lie outside the box, at -20 here and 276 on the other side, but the curve
    // does not: halfway along, x is (128 - 60 + 120 + 128) / 8 = 39.5.
    cairo_curve_to(p.cr(), -20, 150, 40, 30, C, 36);
    cairo_curve_to(p.cr(), 216, 30, 276, 150, C, 220);
    cairo_close_path(p.cr());
    p.shape(0xFFC2D8);
    for (const double t : {-0.66, -0.33, 0.0, 0.33, 0.66}) {
        // The ribs fan out from one point near the foot. Outer ones end lower to follow the
        // rounded top: y 54 for t = 0, about 80 for t = 0.66.
        segment(p, C, 214, C + t * 130, 54 + std::abs(t) * 40);
    }
}

void donut(ArtPainter& p) {
    pen(p, 0x8B5A2B);
    p.circle(C, C, 104);
    p.shape(0xE8B877);
    pen(p, PINK_EDGE);
    // The icing sits 6 above the dough's centre and is 14 smaller, so 20 units of dough show below
    // it and 8 above.
    p.circle(C, C - 6, 90);
    p.shape(PINK);
    // The hole is painted in the colour of the dough and is not transparent.
    p.circle(C, C - 6, 32);
    p.shape(0xE8B877);
    const std::array<Vec, 6> sprinkles{
        {{80, 80}, {170, 76}, {196, 140}, {64, 150}, {120, 190}, {160, 196}}};
    pen(p, 0xFFFFFF, 8);
    for (const Vec s : sprinkles) {
        segment(p, s.x - 8, s.y - 4, s.x + 8, s.y + 4);
    }
}

void teddy(ArtPainter& p) {
    pen(p, PINK_EDGE);
    p.circle(60, 64, 36);
    p.shape(PINK);
    p.circle(196, 64, 36);
    p.shape(PINK);
    p.circle(C, 136, 100);
    p.shape(PINK);
    p.ellipse(C, 170, 46, 34);
    p.shape(0xFFF0F5);
    p.ellipse(C, 156, 16, 11);
    p.solid(PINK_EDGE);
    p.circle(90, 116, 11);
    p.solid(0x1A1A1A);
    p.circle(166, 116, 11);
    p.solid(0x1A1A1A);
}

void wand(ArtPainter& p) {
    pen(p, PINK_EDGE, 14);
    segment(p, 60, 220, 146, 120);
    pen(p, 0xB0770A);
    p.star(168, 88, 80, 34, 5);
    p.shape(0xFFD23F);
    pen(p, PINK_EDGE, 6);
    p.heart(58, 64, 46);
    p.shape(PINK);
}

void heartBalloon(ArtPainter& p) {
    pen(p, 0x555555, 4);
    cairo_move_to(p.cr(), C, 190);
    cairo_curve_to(p.cr(), 100, 210, 156, 226, C, 250);
    p.line();
    pen(p, PINK_EDGE);
    p.heart(C, 104, 200);
    p.shape(PINK);
}

// Tibbet's stickers: blue things.
void tibbetFace(ArtPainter& p) {
    drawTibbetFace(p, C, C, 236);
}

void rocket(ArtPainter& p) {
    pen(p, BLUE_EDGE);
    p.polygon({{86, 160}, {50, 220}, {100, 204}});
    p.shape(DEEP_BLUE);
    p.polygon({{170, 160}, {206, 220}, {156, 204}});
    p.shape(DEEP_BLUE);
    pen(p, 0xD98C00);
    p.polygon({{108, 204}, {C, 250}, {148, 204}});
    p.shape(0xFFB627);
    pen(p, BLUE_EDGE);
    // The hull's two curves mirror each other about x 128, so matching x values add up to 256: 190
    // and 66, 180 and 76, 160 and 96. Change them in pairs. The hull follows the fins and the
    // flame to cover their inner edges.
    cairo_new_sub_path(p.cr());
    cairo_move_to(p.cr(), C, 14);
    cairo_curve_to(p.cr(), 190, 60, 180, 160, 160, 206);
    cairo_line_to(p.cr(), 96, 206);
    cairo_curve_to(p.cr(), 76, 160, 66, 60, C, 14);
    cairo_close_path(p.cr());
    p.shape(BLUE);
    p.circle(C, 100, 26);
    p.shape(0xE8F7FF);
}

void kite(ArtPainter& p) {
    pen(p, 0x555555, 4);
    cairo_move_to(p.cr(), C, 200);
    cairo_curve_to(p.cr(), 90, 220, 170, 232, 110, 252);
    p.line();
    pen(p, BLUE_EDGE);
    p.polygon({{C, 10}, {210, 90}, {C, 200}, {46, 90}});
    p.shape(BLUE);
    // The darker pieces are opposite quarters, the upper right and the lower left. They meet at
    // (128, 90), where the lines between the kite's corners cross.
    p.polygon({{C, 10}, {210, 90}, {C, 90}});
    p.shape(DEEP_BLUE);
    p.polygon({{C, 200}, {46, 90}, {C, 90}});
    p.shape(DEEP_BLUE);
}

void boat(ArtPainter& p) {
    pen(p, 0x5A3A1A, 8);
    segment(p, C, 30, C, 180);
    pen(p, BLUE_EDGE);
    p.polygon({{C + 6, 36}, {210, 160}, {C + 6, 160}});
    p.shape(0xFFFFFF);
    p.polygon({{C - 6, 60}, {C - 6, 160}, {54, 160}});
    p.shape(BLUE);
    p.polygon({{24, 180}, {232, 180}, {196, 228}, {60, 228}});
    p.shape(DEEP_BLUE);
}

void drum(ArtPainter& p) {
    pen(p, BLUE_EDGE);
    p.roundRect(36, 90, 184, 120, 20);
    p.shape(DEEP_BLUE);
    for (int i = 0; i < 4; ++i) {
        segment(p, 46 + i * 55, 100, 74 + i * 55, 200);
    }
    // The skin is centred on the body's top edge at y 90 and is as wide as the body, so it has to
    // come afterwards to hide that edge.
    p.ellipse(C, 90, 92, 30);
    p.shape(0xE8F7FF);
    pen(p, 0x8B5A2B, 10);
    segment(p, 70, 20, 120, 80);
    segment(p, 190, 20, 140, 80);
}

void umbrella(ArtPainter& p) {
    pen(p, 0x444444, 10);
    cairo_move_to(p.cr(), C, 120);
    cairo_line_to(p.cr(), C, 214);
    cairo_arc_negative(p.cr(), C - 20, 214, 20, 0, std::numbers::pi);
    p.line();
    pen(p, BLUE_EDGE);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), C, 128, 110, std::numbers::pi, 2 * std::numbers::pi);
    for (int i = 0; i < 4; ++i) {
        // The scallops run from right to left, each starting where the last one ended, since the
        // step of 55 is twice the radius. They go from x 237.5 to 17.5, nearly the dome's own
        // width. The negative direction bends them up into the dome, which cuts the lower edge
        // into arches.
        cairo_arc_negative(p.cr(), 210 - i * 55, 128, 27.5, 0, std::numbers::pi);
    }
    cairo_close_path(p.cr());
    p.shape(BLUE);
}

void snowflake(ArtPainter& p) {
    pen(p, DEEP_BLUE, 14);
    for (int i = 0; i < 6; ++i) {
        const double a = std::numbers::pi * i / 3;
        const double ex = C + 108 * std::cos(a);
        const double ey = C + 108 * std::sin(a);
        segment(p, C, C, ex, ey);
        const double mx = C + 64 * std::cos(a);
        const double my = C + 64 * std::sin(a);
        // Two twigs leave each arm 64 units out, turned 0.7 radians to either side of its
        // direction. Their tips reach 64 + 34 * cos 0.7, about 90, along the arm, short of its end
        // at 108.
        for (const double turn : {-0.7, 0.7}) {
            segment(p, mx, my, mx + 34 * std::cos(a + turn), my + 34 * std::sin(a + turn));
        }
    }
}

void whale(ArtPainter& p) {
    pen(p, BLUE_EDGE, 6);
    segment(p, 92, 70, 92, 40);
    segment(p, 92, 40, 70, 20);
    segment(p, 92, 40, 114, 20);
    pen(p, BLUE_EDGE);
    // The tail's front corner at x 200 lies within the body, which ends at 210, so the body is
    // painted over it.
    p.polygon({{200, 140}, {246, 96}, {236, 150}, {250, 190}});
    p.shape(DEEP_BLUE);
    cairo_new_sub_path(p.cr());
    cairo_move_to(p.cr(), 18, 150);
    cairo_curve_to(p.cr(), 18, 60, 170, 50, 210, 150);
    cairo_curve_to(p.cr(), 170, 220, 40, 220, 18, 150);
    cairo_close_path(p.cr());
    p.shape(BLUE);
    p.circle(64, 130, 9);
    p.solid(0x1A1A1A);
    p.smile(60, 160, 50, 14);
    p.line();
}

void plane(ArtPainter& p) {
    pen(p, BLUE_EDGE);
    // The three facets share the nose at (240, 40), and neighbours share a whole edge, through
    // (100, 146) and then (118, 220). A moved corner must move in both facets or a gap opens.
    p.polygon({{240, 40}, {20, 120}, {100, 146}});
    p.shape(0xE8F7FF);
    p.polygon({{240, 40}, {100, 146}, {118, 220}});
    p.shape(BLUE);
    p.polygon({{240, 40}, {118, 220}, {160, 176}});
    p.shape(DEEP_BLUE);
}

void robot(ArtPainter& p) {
    pen(p, BLUE_EDGE, 6);
    segment(p, C, 60, C, 26);
    p.circle(C, 22, 12);
    p.shape(0xE74C3C);
    p.roundRect(44, 60, 168, 150, 26);
    p.shape(BLUE);
    p.circle(94, 120, 22);
    p.shape(0xFFFFFF);
    p.circle(162, 120, 22);
    p.shape(0xFFFFFF);
    p.circle(94, 120, 9);
    p.solid(0x1A1A1A);
    p.circle(162, 120, 9);
    p.solid(0x1A1A1A);
    p.roundRect(88, 164, 80, 20, 8);
    p.shape(0xE8F7FF);
    // The arms touch the body exactly: 22 + 22 = 44 is its left side and 44 + 168 = 212 its right.
    // They have to follow if the body's place or width changes.
    p.roundRect(22, 110, 22, 50, 8);
    p.shape(DEEP_BLUE);
    p.roundRect(212, 110, 22, 50, 8);
    p.shape(DEEP_BLUE);
}

void moon(ArtPainter& p) {
    pen(p, BLUE_EDGE);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 118, 134, 100, std::numbers::pi * 0.3, std::numbers::pi * 1.7);
    // The outer arc goes round the left side with growing angles, and this one returns with
    // falling angles, so the closed path encloses a crescent. Cairo joins the ends of the arcs
    // with straight lines.
    cairo_arc_negative(p.cr(), 160, 110, 76, std::numbers::pi * 1.45, std::numbers::pi * 0.62);
    cairo_close_path(p.cr());
    p.shape(0xBFE6FF);
    pen(p, 0x1F4E8A);
    p.star(196, 64, 40, 17, 5);
    p.shape(0xFFD93D);
}

void bird(ArtPainter& p) {
    pen(p, BLUE_EDGE);
    // The tail comes before the body so that its inner corner at x 40 disappears behind it.
    p.polygon({{40, 150}, {6, 120}, {16, 180}});
    p.shape(DEEP_BLUE);
    p.ellipse(118, 150, 90, 66);
    p.shape(BLUE);
    p.circle(176, 96, 46);
    p.shape(BLUE);
    p.ellipse(104, 156, 46, 26, -0.3);
    p.shape(DEEP_BLUE);
    pen(p, 0xD98C00);
    p.polygon({{218, 90}, {250, 102}, {218, 114}});
    p.shape(0xFFB627);
    p.circle(186, 88, 8);
    p.solid(0x1A1A1A);
}

// A sticker's number is its place within its group, counted from 1: star is common 1 and bow is
// mossa 2. Inserting or moving a row renumbers the ones after it in that group, so new designs
// belong at the group's end. The size is written out by hand; one larger than the number of rows
// would leave entries with a null function.
constexpr std::array<StickerDesign, 39> DESIGNS{{
    {"common", &star},       {"common", &heart},   {"common", &sun},
    {"common", &flower},     {"common", &car},     {"common", &ball},
    {"common", &cake},       {"common", &fish},    {"common", &tree},
    {"common", &house},      {"common", &rainbow}, {"common", &balloon},
    {"mossa", &mossaFace},   {"mossa", &bow},      {"mossa", &cupcake},
    {"mossa", &iceCream},    {"mossa", &lollipop}, {"mossa", &crown},
    {"mossa", &butterfly},   {"mossa", &popcorn},  {"mossa", &skate},
    {"mossa", &tulip},       {"mossa", &shell},    {"mossa", &donut},
    {"mossa", &teddy},       {"mossa", &wand},     {"mossa", &heartBalloon},
    {"tibbet", &tibbetFace}, {"tibbet", &rocket},  {"tibbet", &kite},
    {"tibbet", &boat},       {"tibbet", &drum},    {"tibbet", &umbrella},
    {"tibbet", &snowflake},  {"tibbet", &whale},   {"tibbet", &plane},
    {"tibbet", &robot},      {"tibbet", &moon},    {"tibbet", &bird},
}};

} // namespace

// The span views the constant table, so it stays valid for the whole run.
std::span<const StickerDesign> stickerDesigns() {
    return DESIGNS;
}

// Pads the number to four digits: group "mossa" and number 7 give
// img/stickers/stickers_mossa0007.png. A number above 9999 simply comes out longer.
std::string stickerFile(std::string_view group, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return "img/stickers/stickers_" + std::string(group) + digits + ".png";
}

// Reads an id as prefix, group, optional selected mark and four digits, and returns a pointer into
// the table or null. For "stickers_icon_mossa_selected0003" the group becomes "mossa" and the
// number 3, which leads to the cupcake. An icon and its selected form therefore share one design.
const StickerDesign* stickerForIcon(std::string_view iconId) {
    constexpr std::string_view PREFIX = "stickers_icon_";
    constexpr std::string_view SELECTED = "_selected";
    constexpr std::size_t DIGITS = 4;
    // The length test has to come before the lengths are subtracted below: they are unsigned, and
    // a short id would wrap round to a huge count.
    if (!iconId.starts_with(PREFIX) || iconId.size() < PREFIX.size() + DIGITS) {
        return nullptr;
    }
    std::string_view group = iconId.substr(PREFIX.size(), iconId.size() - PREFIX.size() - DIGITS);
    if (group.ends_with(SELECTED)) {
        group.remove_suffix(SELECTED.size());
    }
    int number = 0;
    for (const char digit : iconId.substr(iconId.size() - DIGITS)) {
        if (digit < '0' || digit > '9') {
            return nullptr;
        }
        number = number * 10 + (digit - '0');
    }
    for (const StickerDesign& design : DESIGNS) {
        // The number is counted down only on rows of the right group, because && skips the
        // decrement for the others. The row that brings it to 0 is the match. A number of 0 drops
        // straight to -1 and finds nothing, as does one beyond the group's size.
        if (design.group == group && --number == 0) {
            return &design;
        }
    }
    return nullptr;
}

} // namespace datagen
