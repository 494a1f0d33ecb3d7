/*
 * Draws the fish bowl afresh from the frame number alone, so no state passes from one frame to the
 * next. The fish's place is worked out first, through swim, leap, dive and turn in that order, and
 * the fish and its bubbles are both drawn from it. Glass, water, weed, pebbles and splashes have
 * coordinates of their own and meet the fish only through the shared surface points and the leave
 * and enter frames. What is drawn later covers what came before, so the order of the draw calls is
 * part of the picture.
 */
#include "app/assets/clips/stickers/FishBowlFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/MossaStickerKit.h"

#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using namespace mossasticker;
using clippen::Vec;

constexpr uint32_t GLASS = 0xDFF3FB;
constexpr uint32_t WATER = 0x8FD3F4;
constexpr uint32_t WATER_DEEP = 0x5DBCE8;
constexpr uint32_t FISH = clippen::ORANGE;
constexpr uint32_t FISH_BELLY = 0xFFC466;
constexpr uint32_t FIN = 0xF26B1D;
constexpr uint32_t WEED = clippen::GREEN;

constexpr double R = FishBowlFC::BOWL_RADIUS;
// The bowl's middle. MOUTH and SURFACE are measured from it, but START, DIVE, END, the pebbles and
// the weed are plain clip coordinates, so changing CY means moving those by hand.
constexpr double CY = 10;
// Heights from the bowl's middle: the mouth of the bowl and the water's surface.
constexpr double MOUTH = -72;
constexpr double SURFACE = -40;

constexpr int LEAVE = FishBowlFC::LEAVE_FRAME;
constexpr int ENTER = FishBowlFC::ENTER_FRAME;
constexpr Vec START{-32, 30};
// OUT and IN lie on the water line, y = 10 - 40 = -30. Their 40 units either side of the middle
// must stay well inside the mouth's half width of about 62, or the leaping fish would cross the
// glass.
constexpr Vec OUT{-40, CY + SURFACE};
constexpr Vec IN{40, CY + SURFACE};
constexpr Vec DIVE{34, 34};
constexpr Vec END{4, 30};
constexpr double LEAP = 150;

double degreesOf(double dx, double dy) {
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
}
// Half the bowl's width at a height measured from its middle, by Pythagoras: at MOUTH, sqrt(95 *
// 95 - 72 * 72) is about 62. The height must lie within R either way, or the root is of a negative
// number.
double halfWidthAt(double height) {
    return std::sqrt(R * R - height * height);
}

// The fish, facing right unless scaleX is negative, in the frame's pose.
Place fishAt(int frame) {
    if (frame < LEAVE) {
        const double t = easeIn(span(frame, 1, LEAVE));
        const double bob = 3 * std::sin(double(frame));
        return {lerp(START.x, OUT.x, t * 0.3) + 20 * t * (1 - t),
                lerp(START.y, OUT.y, t) + bob * (1 - t), lerp(0, -78, t)};
    }
    if (frame <= ENTER) {
        // The leap, a throw from the water out and up and back down into it.
        const double u = span(frame, LEAVE, ENTER);
        const double dx = IN.x - OUT.x;
        // The slope of the arc 4u(1 - u) is 4 - 8u, so the fish points along its own path. At u =
        // 0 that is (80, -600), about -82 degrees, close to the -78 the swim up aims for; on frame
        // 15 it is level, and at the end about 82, close to the dive's 80.
        const double dy = (IN.y - OUT.y) - LEAP * (4 - 8 * u);
        return {lerp(OUT.x, IN.x, u), lerp(OUT.y, IN.y, u) - LEAP * hop(u), degreesOf(dx, dy)};
    }
    const double dive = easeOut(span(frame, ENTER, ENTER + 5));
    const Vec at{lerp(IN.x, DIVE.x, dive), lerp(IN.y, DIVE.y, dive)};
    // It turns round: seen from the side it thins to nothing and comes back facing left.
    const double turn = easeInOut(span(frame, ENTER + 5, ENTER + 9));
    // Swimming on starts one frame before the turn ends, so the two movements blend. The bob is
    // scaled by swim and so grows from nothing.
    const double swim = easeInOut(span(frame, ENTER + 8, FishBowlFC::TOTAL_FRAMES));
    const double bob = 2 * std::sin(double(frame) * 0.8) * swim;
    return {lerp(at.x, END.x, swim), lerp(at.y, END.y, swim) + bob, lerp(80, 0, dive) * (1 - turn),
            std::cos(std::numbers::pi * turn), 1};
}

void drawStand(native::Graphics& g) {
    edged(g, clippen::MOSSA_DEEP_PINK);
    clippen::roundRect(g, -48, CY + R - 12, 96, 22, 10);
    g.endFill();
    edged(g, clippen::MOSSA_PINK);
    clippen::roundRect(g, -60, CY + R + 2, 120, 14, 7);
    g.endFill();
}

// The bowl's glass: the circle with its top cut off at the mouth.
void drawGlass(native::Graphics& g) {
    const double mouth = halfWidthAt(MOUTH);
    const double from = degreesOf(mouth, MOUTH);
    edged(g, GLASS, 0.55);
    g.moveTo(mouth, CY + MOUTH);
    // With y pointing down, the arc runs from the right lip at about -49 degrees through the
    // bottom at 90 to the left lip at about 229; the line after it closes the mouth.
    arcOn(g, 0, CY, R, from, 180 - from);
    g.lineTo(mouth, CY + MOUTH);
    g.endFill();
}

void drawWater(native::Graphics& g, int frame) {
    const double half = halfWidthAt(SURFACE);
    const double from = degreesOf(half, SURFACE);
    // The surface sways while the fish leaves it and falls back into it.
    const double slosh =
        6 * (dampedSwing(span(frame, LEAVE, LEAVE + 10), 1.5) * (frame >= LEAVE ? 1 : 0) +
             dampedSwing(span(frame, ENTER, ENTER + 12), 2) * (frame >= ENTER ? 1 : 0));
    g.lineStyle();
    g.beginFill(WATER, 0.85);
    g.moveTo(half, CY + SURFACE + slosh);
    arcOn(g, 0, CY, R - 2, from, 180 - from);
    // The right edge and the control point move opposite ways, so the surface tilts and bulges: a
    // slosh of 6 puts the edge 6 units lower and the control point 12 higher.
    g.curveTo(0, CY + SURFACE - slosh * 2, half, CY + SURFACE + slosh);
    g.endFill();
    flat(g, WATER_DEEP, 0.5);
    clippen::ellipse(g, 0, CY + SURFACE + 1, half - 4, 7);
    g.endFill();
}

void drawPebbles(native::Graphics& g) {
    struct Pebble {
        double x, y, r;
        uint32_t colour;
    };
    constexpr std::array<Pebble, 8> PEBBLES = {{
        {-52, 80, 9, clippen::MOSSA_DEEP_PINK},
        {-34, 88, 11, clippen::MOSSA_PINK},
        {-12, 93, 10, 0xFFC1DC},
        {10, 94, 11, clippen::MOSSA_DEEP_PINK},
        {32, 89, 10, clippen::MOSSA_PINK},
        {52, 80, 9, 0xFFC1DC},
        {-22, 78, 8, clippen::MOSSA_PINK},
        {20, 79, 8, 0xFFC1DC},
    }};
    for (const Pebble& p : PEBBLES) {
        g.lineStyle(3, clippen::EDGE);
        g.beginFill(p.colour);
        clippen::ellipse(g, p.x, p.y, p.r * 1.2, p.r * 0.85);
        g.endFill();
    }
}

void drawWeed(native::Graphics& g, int frame) {
    const double sway = 8 * std::sin(double(frame) * 0.35);
    for (const auto& [x, height] : {std::pair{-44.0, 70.0}, std::pair{44.0, 54.0}}) {
        edged(g, WEED);
        const double tip = 80 - height;
        g.moveTo(x - 7, 82);
        // The tip takes the whole sway, the control points half and the root none, so the weed
        // bends from a fixed foot. The pebbles, drawn afterwards, cover that foot.
        g.curveTo(x - 16 + sway * 0.5, 82 - height * 0.5, x + sway, tip);
        g.curveTo(x - 2 + sway * 0.5, 82 - height * 0.45, x + 7, 82);
        g.lineTo(x - 7, 82);
        g.endFill();
    }
}

void drawFish(native::Graphics& g, const Place& fish) {
    if (std::abs(fish.scaleX) < 0.08) {
        // Edge-on while it turns: just a sliver.
        edged(g, FISH);
        // Drawn at full scale, because the squeezed body would be under 3 units to each side here.
        // The half height of 20 matches the body's, so the fish keeps its height as it turns.
        ellipseAt(g, {fish.x, fish.y, fish.degrees, 1, 1}, 0, 0, 5, 20);
        g.endFill();
        return;
    }
    edged(g, FIN);
    curvesAt(g, fish, {-20, 0}, {{-34, -4}, {-44, -18}, {-36, 0}, {-44, 18}, {-34, 4}, {-20, 0}});
    g.endFill();
    edged(g, FIN);
    curvesAt(g, fish, {-12, -16}, {{-2, -32}, {12, -17}, {0, -14}, {-12, -16}});
    g.endFill();
    edged(g, FISH);
    ellipseAt(g, fish, 0, 0, 29, 20);
    g.endFill();
    flat(g, FISH_BELLY);
    ellipseAt(g, fish, 2, 8, 18, 7);
    g.endFill();
    stroke(g, 3, FIN);
    curvesAt(g, fish, {-10, -12}, {{-4, 0}, {-10, 12}});
    g.lineStyle();
    edged(g, FIN);
    ellipseAt(g, fish, -2, 6, 8, 4, 30);
    g.endFill();
    eye(g, fish, 13, -5, 7, 0);
    stroke(g, 3, clippen::EDGE);
    curvesAt(g, fish, {20, 6}, {{24, 10}, {28, 5}});
    g.lineStyle();
    flat(g, clippen::MOSSA_PINK, 0.8);
    ellipseAt(g, fish, 10, 6, 4, 2.5);
    g.endFill();
}

void drawGleam(native::Graphics& g) {
    stroke(g, 7, clippen::WHITE, 0.7);
    clippen::arc(g, 0, CY, R - 16, 150, 205);
    stroke(g, 7, clippen::WHITE, 0.7);
    clippen::arc(g, 0, CY, R - 16, 212, 220);
    g.lineStyle();
}

void drawRim(native::Graphics& g) {
    const double mouth = halfWidthAt(MOUTH);
    g.lineStyle(EDGE_WIDTH, clippen::EDGE);
    g.beginFill(clippen::WHITE, 0.5);
    clippen::ellipse(g, 0, CY + MOUTH, mouth + 4, 8);
    g.endFill();
}

// A splash where the fish breaks the surface: drops thrown up that fall back into the water,
// and a ring spreading on the surface. `side` points the drops toward the middle of the bowl, so
// they all fall back in.
struct Drop {
    double dx;
    double rise;
    double r;
};

// Sideways travel, height and size of each drop. Thrown from x = -40 they come down between -58
// and -16, and mirrored from x = 40 between 16 and 58, inside the mouth both times.
constexpr std::array<Drop, 5> SPLASH = {
    {{-18, 46, 5}, {-8, 66, 6}, {4, 72, 5}, {14, 52, 6}, {24, 34, 4}}};

void drawSplash(native::Graphics& g, Vec at, int frame, int from, double side) {
    const double t = span(frame, from, from + 9);
    if (frame < from || t >= 1) {
        return;
    }
    for (const Drop& d : SPLASH) {
        const double x = at.x + side * d.dx * t;
        const double y = at.y - d.rise * hop(t) + 4 * t;
        const double vy = -d.rise * (4 - 8 * t);
        // The angle is that of the drop's motion reversed: sideways speed side * dx and downward
        // speed vy + 4, the 4 coming from the slow sinking in y, both negated.
        drop(g, x, y, d.r * (1 - 0.4 * t), degreesOf(-side * d.dx, -vy - 4), WATER_DEEP);
    }
    stroke(g, 3, clippen::WHITE, 0.9 * (1 - t));
    clippen::ellipse(g, at.x, at.y + 2, lerp(10, 40, easeOut(t)), lerp(3, 8, easeOut(t)));
    g.lineStyle();
}

void drawBubbles(native::Graphics& g, const Place& fish, int frame) {
    const double show = span(frame, ENTER + 6, ENTER + 9);
    if (show <= 0) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // Each bubble starts two frames after the one before it; a negative rise means its turn
        // has not come.
        const double rise = double(frame - ENTER - 6 - i * 2);
        if (rise < 0) {
            continue;
        }
        const Vec mouth = fish.at(30, -2);
        // Bubbles climb 5 units a frame from where the mouth is now, and stop 12 units under the
        // surface. On the last frame the first would be at about -23 and is held at -18.
        const double y = std::max(mouth.y - 10 - rise * 5, CY + SURFACE + 12);
        g.lineStyle(2.5, clippen::WHITE);
        g.beginFill(clippen::WHITE, 0.35);
        g.drawCircle(mouth.x + std::sin(rise * 0.9 + i) * 4, y, 3.5 + i * 1.5);
        g.endFill();
    }
}

void drawBowlFrame(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const Place fish = fishAt(frame);
    drawStand(g);
    drawGlass(g);
    drawWater(g, frame);
    drawWeed(g, frame);
    drawPebbles(g);
    drawBubbles(g, fish, frame);
    drawRim(g);
    // The fish comes after the water and the rim so that it passes in front of both when it leaps;
    // the gleam follows, so that the fish still looks to be behind glass.
    drawFish(g, fish);
    drawGleam(g);
    drawSplash(g, OUT, frame, LEAVE, 1);
    drawSplash(g, IN, frame, ENTER, -1);
}

} // namespace

FishBowlFC::FishBowlFC() : clips::MovieClip(TOTAL_FRAMES, drawBowlFrame) {}

} // namespace app
