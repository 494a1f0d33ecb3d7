#include "app/assets/clips/stickers/TibbetStickerHat.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/TibbetStickerKit.h"

#include <cmath>
#include <numbers>

namespace app::tibbetsticker {

namespace {

constexpr uint32_t HAT = 0x3B3F73;
constexpr uint32_t HAT_SHINE = 0x6A70B0;
constexpr uint32_t HAT_INSIDE = 0x17172B;
constexpr uint32_t WAND = 0x222222;

// The hat squashes and stretches about the bottom of its crown, which rests on the ground.
constexpr double ANCHOR_Y = 104;
constexpr double BRIM_HALF_WIDTH = 104;
constexpr double BRIM_HALF_HEIGHT = 24;
constexpr double OPENING_HALF_HEIGHT = 14;
constexpr double CROWN_HALF_WIDTH = 62;
constexpr double CROWN_Y = 92;

// Where the wand turns, its length, and its angle at rest and when it touches the brim.
constexpr double WAND_PIVOT_X = 168;
constexpr double WAND_PIVOT_Y = 14;
constexpr double WAND_LENGTH = 100;
constexpr double WAND_REST_DEGREES = -112;
constexpr double WAND_TAP_DEGREES = -151;

// The hat's shape on one frame: its squash and its hop, as a map from the resting drawing.
struct HatPose {
    double sx = 1;
    double sy = 1;
    double lift = 0;

    clippen::Vec at(double x, double y) const {
        return {x * sx, ANCHOR_Y + (y - ANCHOR_Y) * sy - lift};
    }
};

double bump(double t) {
    return std::sin(std::numbers::pi * t);
}

HatPose poseAt(int frame) {
    // Pressed flat by the tap, then stretched as the trick pops, then still.
    const double sy = 1 - 0.12 * bump(span(frame, HAT_TAP_FRAME, HAT_RISE_FRAME)) +
                      0.08 * bump(span(frame, HAT_RISE_FRAME, HAT_RISE_FRAME + 4));
    return {1 / std::sqrt(sy), sy, 14 * bump(span(frame, HAT_RISE_FRAME, HAT_RISE_FRAME + 4))};
}

void drawBrimAndOpening(native::Graphics& g, const HatPose& p) {
    const clippen::Vec c = p.at(0, HAT_OPENING_Y);
    edged(g, HAT);
    clippen::ellipse(g, c.x, c.y, BRIM_HALF_WIDTH * p.sx, BRIM_HALF_HEIGHT * p.sy);
    g.endFill();
    edged(g, HAT_INSIDE);
    clippen::ellipse(g, c.x, c.y, HAT_OPENING_HALF_WIDTH * p.sx, OPENING_HALF_HEIGHT * p.sy);
    g.endFill();
}

// The crown hangs below the opening's near lip, so it hides whatever is still inside.
void drawCrown(native::Graphics& g, const HatPose& p) {
    const clippen::Vec c = p.at(0, HAT_OPENING_Y);
    const double ow = HAT_OPENING_HALF_WIDTH * p.sx;
    const double oh = OPENING_HALF_HEIGHT * p.sy;
    const clippen::Vec bottomLeft = p.at(-CROWN_HALF_WIDTH, CROWN_Y);
    const clippen::Vec bottomRight = p.at(CROWN_HALF_WIDTH, CROWN_Y);
    const clippen::Vec bottomMiddle = p.at(0, CROWN_Y + 24);
    edged(g, HAT);
    g.moveTo(c.x - ow, c.y);
    g.lineTo(bottomLeft.x, bottomLeft.y);
    g.curveTo(bottomMiddle.x, bottomMiddle.y, bottomRight.x, bottomRight.y);
    g.lineTo(c.x + ow, c.y);
    ellipseArcTo(g, c.x, c.y, ow, oh, 0, 180);
    g.endFill();

    // A soft shine down the left of the crown.
    const clippen::Vec shineTop = p.at(-50, -6);
    const clippen::Vec shineBottom = p.at(-44, 80);
    flat(g, HAT_SHINE, 0.7);
    g.moveTo(shineTop.x, shineTop.y);
    g.lineTo(shineTop.x + 12 * p.sx, shineTop.y);
    g.lineTo(shineBottom.x + 10 * p.sx, shineBottom.y);
    g.lineTo(shineBottom.x, shineBottom.y);
    g.lineTo(shineTop.x, shineTop.y);
    g.endFill();

    // Tibbet's blue band round the crown, curved like the crown, and a star below it.
    const clippen::Vec bandTopLeft = p.at(-68, -6);
    const clippen::Vec bandTopRight = p.at(68, -6);
    const clippen::Vec bandBottomLeft = p.at(-67, 16);
    const clippen::Vec bandBottomRight = p.at(67, 16);
    const double sag = 12 * p.sy;
    edged(g, clippen::TIBBET_BLUE);
    g.moveTo(bandTopLeft.x, bandTopLeft.y);
    g.curveTo(0, bandTopLeft.y + sag, bandTopRight.x, bandTopRight.y);
    g.lineTo(bandBottomRight.x, bandBottomRight.y);
    g.curveTo(0, bandBottomLeft.y + sag, bandBottomLeft.x, bandBottomLeft.y);
    g.lineTo(bandTopLeft.x, bandTopLeft.y);
    g.endFill();
    const clippen::Vec starAt = p.at(0, 56);
    edged(g, clippen::YELLOW);
    clippen::star(g, starAt.x, starAt.y, 20 * p.sy, 9 * p.sy, 5);
    g.endFill();
}

// The near half of the brim, over the crown's top.
void drawFrontBrim(native::Graphics& g, const HatPose& p) {
    const clippen::Vec c = p.at(0, HAT_OPENING_Y);
    const double bw = BRIM_HALF_WIDTH * p.sx;
    const double bh = BRIM_HALF_HEIGHT * p.sy;
    const double ow = HAT_OPENING_HALF_WIDTH * p.sx;
    const double oh = OPENING_HALF_HEIGHT * p.sy;
    edged(g, HAT);
    g.moveTo(c.x + bw, c.y);
    ellipseArcTo(g, c.x, c.y, bw, bh, 0, 180);
    g.lineTo(c.x - ow, c.y);
    ellipseArcTo(g, c.x, c.y, ow, oh, 180, 0);
    g.lineTo(c.x + bw, c.y);
    g.endFill();
}

double wandDegreesAt(int frame) {
    if (frame <= HAT_TAP_FRAME) {
        return lerp(WAND_REST_DEGREES, WAND_TAP_DEGREES, easeIn(span(frame, 1, HAT_TAP_FRAME)));
    }
    return lerp(WAND_TAP_DEGREES, WAND_REST_DEGREES,
                easeOut(span(frame, HAT_TAP_FRAME, HAT_TAP_FRAME + 6)));
}

void drawWand(native::Graphics& g, int frame) {
    const double degrees = wandDegreesAt(frame);
    const clippen::Vec tip = towards(WAND_PIVOT_X, WAND_PIVOT_Y, degrees, WAND_LENGTH);
    const clippen::Vec tipEnd = towards(WAND_PIVOT_X, WAND_PIVOT_Y, degrees, WAND_LENGTH - 22);
    const clippen::Vec handleEnd = towards(WAND_PIVOT_X, WAND_PIVOT_Y, degrees, 18);
    stroke(g, 14, clippen::EDGE);
    g.moveTo(WAND_PIVOT_X, WAND_PIVOT_Y);
    g.lineTo(tip.x, tip.y);
    stroke(g, 7, WAND);
    g.moveTo(WAND_PIVOT_X, WAND_PIVOT_Y);
    g.lineTo(tip.x, tip.y);
    stroke(g, 7, clippen::WHITE);
    g.moveTo(tipEnd.x, tipEnd.y);
    g.lineTo(tip.x, tip.y);
    g.moveTo(WAND_PIVOT_X, WAND_PIVOT_Y);
    g.lineTo(handleEnd.x, handleEnd.y);
}

// A ring of little stars bursting from where the wand touched the brim, gone by frame 12.
void drawTapSparkles(native::Graphics& g, int frame) {
    if (frame < HAT_TAP_FRAME || frame > HAT_TAP_FRAME + 7) {
        return;
    }
    const double t = span(frame, HAT_TAP_FRAME, HAT_TAP_FRAME + 8);
    const clippen::Vec touch = towards(WAND_PIVOT_X, WAND_PIVOT_Y, WAND_TAP_DEGREES, WAND_LENGTH);
    constexpr int COUNT = 6;
    for (int i = 0; i < COUNT; ++i) {
        const double degrees = -170 + 40 * i;
        const clippen::Vec at = towards(touch.x, touch.y, degrees, 14 + 58 * easeOut(t));
        const double size = 15 * (1 - t) + 3;
        edged(g, i % 2 == 0 ? clippen::YELLOW : clippen::WHITE);
        clippen::star(g, at.x, at.y, size, size * 0.45, 4, 20 * i);
        g.endFill();
    }
}

} // namespace

void drawHatFrame(native::Graphics& g, int frame, const HatTrick& trick) {
    const HatPose pose = poseAt(frame);
    const double t = span(frame, HAT_RISE_FRAME, HAT_FRAMES);
    const clippen::Vec c = pose.at(0, HAT_OPENING_Y);
    const HatOpening opening{c.x, c.y, HAT_OPENING_HALF_WIDTH * pose.sx};
    drawBrimAndOpening(g, pose);
    if (trick.inside != nullptr && frame >= HAT_RISE_FRAME) {
        trick.inside(g, opening, t, frame);
    }
    drawCrown(g, pose);
    drawFrontBrim(g, pose);
    drawWand(g, frame);
    drawTapSparkles(g, frame);
    if (trick.inFront != nullptr && frame >= HAT_RISE_FRAME) {
        trick.inFront(g, opening, t, frame);
    }
}

} // namespace app::tibbetsticker
