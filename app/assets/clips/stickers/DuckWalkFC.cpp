#include "app/assets/clips/stickers/DuckWalkFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/MossaStickerKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using namespace mossasticker;
using clippen::Vec;

constexpr uint32_t FEATHER = clippen::YELLOW;
constexpr uint32_t WING = 0xF5B81C;
constexpr uint32_t BILL = clippen::ORANGE;
constexpr uint32_t FAR_FOOT = 0xE07B00;
constexpr uint32_t BILL_INSIDE = 0xC2413A;
constexpr double GROUND_Y = 84;
// The duck is drawn in units of a smaller duck and scaled up to a sticker's size.
constexpr double SIZE = 1.2;
constexpr double LEG_LENGTH = 14;

constexpr int WALK_FROM = 2;
constexpr int WALK_TO = 26;
constexpr int STEPS = 4;
constexpr double STRIDE = DuckWalkFC::WALK_DISTANCE / STEPS;
constexpr int QUACK = DuckWalkFC::QUACK_FRAME;

// Where the duck is in its walk: which step, how far through it, and where its body is.
struct Gait {
    int step;
    double phase;
    double x;
};

Gait gaitAt(int frame) {
    const double walked = span(frame, WALK_FROM, WALK_TO) * STEPS;
    const int step = std::min(STEPS - 1, int(walked));
    const double phase = walked - step;
    const double x = -DuckWalkFC::WALK_DISTANCE / 2 + STRIDE * (step + easeInOut(phase));
    return {step, phase, x};
}

// The body as the frame poses it, standing on the ground between its feet.
Place bodyAt(const Gait& gait, int frame) {
    const bool walking = frame > WALK_FROM && frame <= WALK_TO;
    const double rockSide = gait.step % 2 == 0 ? 1 : -1;
    const double rock = walking ? 7 * rockSide * std::sin(std::numbers::pi * gait.phase) : 0;
    const double bob = walking ? -7 * std::sin(std::numbers::pi * gait.phase) : 0;
    // At the quack it stretches up and leans back, then keeps the pose.
    const double stretch = 1 + 0.08 * hop(span(frame, QUACK - 1, QUACK + 3));
    const double lean = -6 * easeOut(span(frame, QUACK - 2, QUACK));
    // The body stands on legs a little above the ground.
    return {gait.x, GROUND_Y - LEG_LENGTH * SIZE + bob, rock + lean, SIZE / std::sqrt(stretch),
            SIZE * stretch};
}

// A webbed foot under the duck, (x, lift) from the point between its feet on the ground.
// The far foot stands a little back and shows in a deeper shade.
void drawFoot(native::Graphics& g, const Place& ground, double x, double lift, bool far) {
    const uint32_t colour = far ? FAR_FOOT : BILL;
    const Place foot = ground.inner(x + (far ? 8 : 0), -lift - (far ? 4 : 0));
    stroke(g, 9, clippen::EDGE);
    const Vec hip = ground.at(x * 0.5 + (far ? 8 : 0), -LEG_LENGTH - 18);
    const Vec ankle = foot.at(0, -4);
    g.moveTo(hip.x, hip.y);
    g.lineTo(ankle.x, ankle.y);
    stroke(g, 5, colour);
    g.moveTo(hip.x, hip.y);
    g.lineTo(ankle.x, ankle.y);
    edged(g, colour);
    curvesAt(g, foot, {-8, -6},
             {{6, -10}, {30, -8}, {36, -4}, {30, 0}, {10, 1}, {-8, 1}, {-13, -2}, {-8, -6}});
    g.endFill();
}

void drawFeet(native::Graphics& g, const Gait& gait, int frame) {
    const bool walking = frame > WALK_FROM && frame <= WALK_TO;
    const double swing = walking ? easeInOut(gait.phase) : (frame > WALK_TO ? 1.0 : 0.0);
    const double lift = walking ? 10 * std::sin(std::numbers::pi * gait.phase) : 0;
    // The foot that moves this step swings from behind to in front; the other stays planted,
    // which seen from the body is sliding back.
    const double moving = lerp(-STRIDE / 2, STRIDE / 2, swing);
    const double planted = lerp(STRIDE / 2, -STRIDE / 2, swing);
    const bool rightMoves = gait.step % 2 == 0;
    const Place ground{gait.x, GROUND_Y, 0, SIZE, SIZE};
    drawFoot(g, ground, rightMoves ? planted : moving, rightMoves ? 0 : lift, true);
    drawFoot(g, ground, rightMoves ? moving : planted, rightMoves ? lift : 0, false);
}

void drawBody(native::Graphics& g, const Place& body) {
    edged(g, FEATHER);
    // Round breast in front, the tail tipped up behind.
    curvesAt(g, body, {-66, -74},
             {{-56, -62},
              {-40, -78},
              {10, -96},
              {50, -72},
              {70, -50},
              {52, -22},
              {30, -6},
              {-10, -8},
              {-50, -10},
              {-60, -36},
              {-64, -50},
              {-80, -84},
              {-74, -80},
              {-66, -74}});
    g.endFill();
    flat(g, clippen::WHITE, 0.35);
    ellipseAt(g, body, 30, -56, 12, 20, -30);
    g.endFill();
}

void drawWing(native::Graphics& g, const Place& body, double raise) {
    const Place wing = body.inner(-8, -52, lerp(-12, -55, raise));
    edged(g, WING);
    curvesAt(
        g, wing, {34, -4},
        {{20, -22}, {-16, -16}, {-40, -12}, {-38, 2}, {-14, 20}, {18, 14}, {34, 10}, {34, -4}});
    g.endFill();
    stroke(g, 3, clippen::EDGE, 0.45);
    curvesAt(g, wing, {-30, 0}, {{-10, 4}, {10, 2}});
    g.lineStyle();
}

void drawBill(native::Graphics& g, const Place& head, double open) {
    const Place upper = head.inner(24, 2, -8 * open);
    const Place lower = head.inner(24, 4, 30 * open);
    if (open > 0) {
        // The inside of the open bill, from the hinge out between the two halves' tips.
        const Vec hinge = head.at(26, 4);
        const Vec upperTip = upper.at(32, 0);
        const Vec lowerTip = lower.at(24, 4);
        const Vec between = head.at(58, 8);
        edged(g, BILL_INSIDE);
        g.moveTo(hinge.x, hinge.y);
        g.lineTo(upperTip.x, upperTip.y);
        g.curveTo(between.x, between.y, lowerTip.x, lowerTip.y);
        g.lineTo(hinge.x, hinge.y);
        g.endFill();
    }
    edged(g, BILL);
    curvesAt(g, lower, {-2, 0}, {{20, 0}, {30, 4}, {26, 12}, {8, 12}, {-4, 10}, {-2, 0}});
    g.endFill();
    edged(g, BILL);
    curvesAt(g, upper, {-4, -10}, {{24, -14}, {36, -4}, {36, 2}, {20, 2}, {-2, 4}, {-4, -10}});
    g.endFill();
    flat(g, clippen::EDGE);
    const Vec nostril = upper.at(10, -6);
    g.drawCircle(nostril.x, nostril.y, 2);
    g.endFill();
}

void drawBow(native::Graphics& g, const Place& head) {
    const Place bow = head.inner(-8, -30, -15);
    for (const double side : {-1.0, 1.0}) {
        edged(g, clippen::MOSSA_PINK);
        curvesAt(g, bow, {0, 0},
                 {{side * 8, -14},
                  {side * 18, -10},
                  {side * 22, 0},
                  {side * 18, 10},
                  {side * 8, 14},
                  {0, 0}});
        g.endFill();
    }
    edged(g, clippen::MOSSA_DEEP_PINK);
    const Vec knot = bow.at(0, 0);
    g.drawCircle(knot.x, knot.y, 6);
    g.endFill();
}

void drawHead(native::Graphics& g, const Place& body, double open) {
    const Place head = body.inner(40, -100, -14 * open);
    edged(g, FEATHER);
    const Vec centre = head.at(0, 0);
    g.drawCircle(centre.x, centre.y, 32);
    g.endFill();
    // The neck's seam is hidden under a patch of the body's colour.
    flat(g, FEATHER);
    ellipseAt(g, head, -4, 24, 20, 12, -20);
    g.endFill();
    drawBill(g, head, open);
    eye(g, head, 8, -8, 10, -10);
    flat(g, clippen::MOSSA_PINK, 0.7);
    ellipseAt(g, head, 6, 14, 8, 5);
    g.endFill();
    drawBow(g, head);
}

// Little lines of sound before the open bill: no letters, just a shout.
void drawQuackLines(native::Graphics& g, const Place& body, int frame) {
    const double show = easeOut(span(frame, QUACK, QUACK + 4));
    if (show <= 0) {
        return;
    }
    const Place head = body.inner(40, -100, -14);
    stroke(g, 4, clippen::EDGE);
    for (const double angle : {-38.0, 0.0, 38.0}) {
        const Place ray = head.inner(58, 4, angle);
        const Vec from = ray.at(14, 0);
        const Vec to = ray.at(14 + 16 * show, 0);
        g.moveTo(from.x, from.y);
        g.lineTo(to.x, to.y);
    }
    g.lineStyle();
}

void drawDuckFrame(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const Gait gait = gaitAt(frame);
    const Place body = bodyAt(gait, frame);
    const double open = easeOut(span(frame, QUACK - 1, QUACK + 1));
    flat(g, clippen::EDGE, 0.15);
    clippen::ellipse(g, gait.x, GROUND_Y + 2, 62 * SIZE, 9 * SIZE);
    g.endFill();
    drawFeet(g, gait, frame);
    drawBody(g, body);
    drawWing(g, body, easeOut(span(frame, QUACK - 1, QUACK + 2)));
    drawHead(g, body, open);
    drawQuackLines(g, body, frame);
}

} // namespace

DuckWalkFC::DuckWalkFC() : clips::MovieClip(TOTAL_FRAMES, drawDuckFrame) {}

} // namespace app
