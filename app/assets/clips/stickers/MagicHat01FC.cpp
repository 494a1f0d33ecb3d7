#include "app/assets/clips/stickers/MagicHat01FC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/TibbetStickerKit.h"

namespace app {

namespace {

using namespace tibbetsticker;

constexpr uint32_t FUR = 0xFFFFFF;
constexpr uint32_t FUR_SHADE = 0xE4E4EE;
constexpr uint32_t EAR_PINK = 0xF7A8C4;

// How far the head sits above the opening once out, and how deep it starts.
constexpr double HEAD_OUT = -52;
constexpr double HEAD_IN = 30;
constexpr double HEAD_RADIUS = 38;

// The rabbit pops up within the first part of the rise and then only wiggles an ear.
double popAt(double t) {
    return backOut(phase(t, 0, 0.42));
}

double headYAt(const HatOpening& o, double t) {
    return o.y + lerp(HEAD_IN, HEAD_OUT, popAt(t));
}

void drawEar(native::Graphics& g, double x, double y, double degrees) {
    const clippen::Vec middle = towards(x, y, degrees - 90, 36);
    edged(g, FUR);
    clippen::ellipse(g, middle.x, middle.y, 14, 38, degrees);
    g.endFill();
    flat(g, EAR_PINK);
    clippen::ellipse(g, middle.x, middle.y + 4, 7, 27, degrees);
    g.endFill();
}

void drawFace(native::Graphics& g, double x, double y) {
    eye(g, x - 15, y - 8, 11);
    eye(g, x + 15, y - 8, 11);
    for (const double side : {-1.0, 1.0}) {
        flat(g, EAR_PINK, 0.8);
        clippen::ellipse(g, x + side * 25, y + 12, 7, 5);
        g.endFill();
    }
    edged(g, EAR_PINK);
    clippen::ellipse(g, x, y + 8, 6, 4.5);
    g.endFill();
    edged(g, FUR);
    g.drawRect(x - 5, y + 19, 10, 9);
    g.endFill();
    stroke(g, 3);
    clippen::arc(g, x - 7, y + 14, 7, 20, 160);
    clippen::arc(g, x + 7, y + 14, 7, 20, 160);
    stroke(g, 2, clippen::EDGE, 0.7);
    for (const double side : {-1.0, 1.0}) {
        g.moveTo(x + side * 12, y + 12);
        g.lineTo(x + side * 36, y + 8);
        g.moveTo(x + side * 12, y + 15);
        g.lineTo(x + side * 35, y + 19);
    }
}

void drawRabbit(native::Graphics& g, const HatOpening& o, double t, int) {
    const double headY = headYAt(o, t);
    // The left ear is blown back by the rush up, and springs upright once the rabbit is out.
    const double flop = 28 * dampedSwing(phase(t, 0.5, 1), 2);
    edged(g, FUR);
    clippen::ellipse(g, o.x, headY + 58, 44, 40);
    g.endFill();
    flat(g, FUR_SHADE);
    clippen::ellipse(g, o.x, headY + 64, 24, 24);
    g.endFill();
    drawEar(g, o.x - 16, headY - 26, -14 - flop);
    drawEar(g, o.x + 16, headY - 26, 12);
    edged(g, FUR);
    g.drawCircle(o.x, headY, HEAD_RADIUS);
    g.endFill();
    drawFace(g, o.x, headY);
}

// The paws rest on the brim's near edge once the rabbit is up.
void drawPaws(native::Graphics& g, const HatOpening& o, double t, int) {
    const double grown = easeOut(phase(t, 0.25, 0.42));
    if (grown <= 0) {
        return;
    }
    for (const double side : {-1.0, 1.0}) {
        edged(g, FUR);
        clippen::ellipse(g, o.x + side * 30, o.y + 12, 15 * grown, 10 * grown);
        g.endFill();
    }
}

constexpr HatTrick RABBIT{drawRabbit, drawPaws};

} // namespace

MagicHat01FC::MagicHat01FC()
    : clips::MovieClip(TOTAL_FRAMES, [](clips::MovieClip& clip, int frame) {
          drawHatFrame(clip.graphics(), frame, RABBIT);
      }) {}

} // namespace app
