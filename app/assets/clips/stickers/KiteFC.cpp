/*
 * Draws a kite tied to a spool that stays on the origin. For each frame one Flight is worked out
 * from the frame number, and string, tail and kite all take their positions from it, so they stay
 * joined however the kite sways. The string and tail go down first and the kite and spool over
 * them, which hides the joins.
 */
#include "app/assets/clips/stickers/KiteFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/MossaStickerKit.h"

#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using namespace mossasticker;
using clippen::Vec;

constexpr int RISE_FROM = 2;
constexpr int RISE_TO = 38;
// Must be even, since the tail is drawn in curves that use two points each, and a multiple of 4
// for a bow to sit on its very end.
constexpr int TAIL_POINTS = 12;
constexpr double TAIL_STEP = 10;

// The kite's corners and the point where its sticks cross, about the string's knot.
constexpr Vec TOP{0, -72};
constexpr Vec LEFT{-50, -16};
constexpr Vec RIGHT{50, -16};
constexpr Vec BOTTOM{0, 80};
constexpr Vec CROSS{0, -16};
constexpr Vec KNOT{0, 8};

struct Flight {
    Place kite;
    // The tail's own angle, where 0 hangs straight down and negative values stream to the right.
    double tailDegrees;
    // How far the string's control point lies off the straight line; the curve itself bows out
    // half as far.
    double sag;
};

// The kite climbs and drifts right, swaying from side to side on the wind until it steadies.
Flight flightAt(int frame) {
    const double rise = easeInOut(span(frame, RISE_FROM, RISE_TO));
    // The sway fades from frame 26 and is gone by frame 40, two frames after the climb ends, so
    // the kite is still for the last frames while its tail goes on rippling.
    const double calm = 1 - span(frame, 26, RISE_TO + 2);
    const double gust = std::sin(double(frame - 1) * 0.42);
    const double sway = frame > 1 ? gust * calm : 0;
    const double x = lerp(-12, 48, rise) + 30 * sway;
    // Taking the sway's size without its sign lowers the kite by up to 6 units on either side, so
    // it swings in a shallow arc.
    const double y = lerp(KiteFC::REST_Y, KiteFC::FLYING_Y, rise) + 6 * std::abs(sway);
    const double turn = lerp(-12, 12, rise) + 16 * sway;
    const double scale = lerp(1, 0.8, rise);
    // The tail turns against half the kite's tilt, so it lags behind each swing: -16 + 6 = -10
    // degrees at rest, -42 - 6 = -48 once risen. Both scales must stay equal, as the bows and the
    // heart are sized by scaleX alone.
    return {{x, y, turn, scale, scale}, lerp(-16, -42, rise) - turn * 0.5, lerp(46, 12, rise)};
}

void drawSpool(native::Graphics& g) {
    edged(g, clippen::BROWN);
    clippen::roundRect(g, -6, 8, 12, 36, 5);
    g.endFill();
    edged(g, clippen::MOSSA_PINK);
    g.drawCircle(0, 0, 19);
    g.endFill();
    edged(g, clippen::MOSSA_DEEP_PINK);
    g.drawCircle(0, 0, 8);
    g.endFill();
    flat(g, clippen::WHITE, 0.5);
    clippen::ellipse(g, -8, -9, 5, 3, -40);
    g.endFill();
}

void drawString(native::Graphics& g, const Flight& flight) {
    const Vec knot = flight.kite.at(KNOT.x, KNOT.y);
    // Inside the spool's disc of radius 19, which is painted later and covers the string's end.
    const Vec spool{0, -14};
    // The string hangs in a sag below the straight line, less as the wind pulls it taut.
    const double dx = knot.x - spool.x;
    const double dy = knot.y - spool.y;
    const double length = std::hypot(dx, dy);
    // (-dy, dx) / length is a unit vector at right angles to the string. The length must not be
    // zero; the kite's heights keep the knot well above the spool.
    const Vec control{(knot.x + spool.x) / 2 + dy / length * -flight.sag,
                      (knot.y + spool.y) / 2 + dx / length * flight.sag};
    stroke(g, 3, clippen::EDGE);
    g.moveTo(spool.x, spool.y);
    g.curveTo(control.x, control.y, knot.x, knot.y);
    g.lineStyle();
}

// The tail ripples: a wave runs down it, growing toward its end.
std::array<Vec, TAIL_POINTS + 1> tailPoints(const Flight& flight, int frame) {
    const Vec start = flight.kite.at(BOTTOM.x, BOTTOM.y);
    const Place tail{start.x, start.y, flight.tailDegrees, flight.kite.scaleX, flight.kite.scaleY};
    const double wave = frame > 1 ? 1 : 0.35;
    std::array<Vec, TAIL_POINTS + 1> points{};
    for (int i = 0; i <= TAIL_POINTS; ++i) {
        const double along = i * TAIL_STEP;
        // The swing is 0 where the tail meets the kite and up to 12 at its end. Taking the frame
        // off the phase sends the wave toward the end, 0.9 / 0.75 = 1.2 points a frame.
        const double ripple =
            12 * wave * (double(i) / TAIL_POINTS) * std::sin(i * 0.75 - double(frame) * 0.9);
        points[std::size_t(i)] = tail.at(ripple, along);
    }
    return points;
}

void drawBow(native::Graphics& g, Vec at, double size, double degrees, uint32_t colour) {
    const Place bow{at.x, at.y, degrees, size, size};
    for (const double side : {-1.0, 1.0}) {
        edged(g, colour);
        curvesAt(g, bow, {0, 0},
                 {{side * 6, -11},
                  {side * 14, -8},
                  {side * 16, 0},
                  {side * 14, 8},
                  {side * 6, 11},
                  {0, 0}});
        g.endFill();
    }
}

void drawTail(native::Graphics& g, const Flight& flight, int frame) {
    const auto points = tailPoints(flight, frame);
    stroke(g, 3, clippen::EDGE);
    g.moveTo(points[0].x, points[0].y);
    // Odd points are control points and even ones lie on the curve, so the bows at 4, 8 and 12 sit
    // exactly on the tail.
    for (std::size_t i = 1; i + 1 < points.size(); i += 2) {
        g.curveTo(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
    }
    g.lineStyle();
    for (std::size_t i = 4; i < points.size(); i += 4) {
        const Vec& p = points[i];
        const Vec& q = points[i - 1];
        const double along = std::atan2(p.y - q.y, p.x - q.x) * 180 / std::numbers::pi;
        drawBow(g, p, flight.kite.scaleX, along,
                i % 8 == 0 ? clippen::YELLOW : clippen::MOSSA_PINK);
    }
}

void drawKite(native::Graphics& g, const Place& kite) {
    const std::array<std::array<Vec, 3>, 4> quarters = {
        {{TOP, LEFT, CROSS}, {TOP, RIGHT, CROSS}, {LEFT, BOTTOM, CROSS}, {RIGHT, BOTTOM, CROSS}}};
    const std::array<uint32_t, 4> colours = {clippen::MOSSA_PINK, clippen::YELLOW, clippen::YELLOW,
                                             clippen::MOSSA_PINK};
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        edged(g, colours[i]);
        polygonAt(g, kite, {quarters[i][0], quarters[i][1], quarters[i][2]});
        g.endFill();
    }
    stroke(g, 4, clippen::BROWN);
    // The sticks go over the quarters to cover their seams; they meet at CROSS because it shares
    // its x with TOP and BOTTOM and its y with LEFT and RIGHT.
    for (const auto& [from, to] : {std::pair{TOP, BOTTOM}, std::pair{LEFT, RIGHT}}) {
        const Vec a = kite.at(from.x, from.y);
        const Vec b = kite.at(to.x, to.y);
        g.moveTo(a.x, a.y);
        g.lineTo(b.x, b.y);
    }
    g.lineStyle();
    edged(g, clippen::MOSSA_DEEP_PINK);
    const Vec heartAt = kite.at(0, 30);
    // Only the heart's position and size follow the kite, 24 units shrinking to 19.2; it is given
    // no angle and stays upright as the kite tilts.
    clippen::heart(g, heartAt.x, heartAt.y, 24 * kite.scaleX);
    g.endFill();
    flat(g, clippen::WHITE, 0.45);
    polygonAt(g, kite, {{-4, -60}, {-36, -20}, {-26, -20}});
    g.endFill();
}

void drawKiteFrame(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const Flight flight = flightAt(frame);
    drawString(g, flight);
    drawTail(g, flight, frame);
    drawKite(g, flight.kite);
    drawSpool(g);
}

} // namespace

KiteFC::KiteFC() : clips::MovieClip(TOTAL_FRAMES, drawKiteFrame) {}

} // namespace app
