#include "app/assets/clips/stickers/MagicHat04FC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/TibbetStickerKit.h"

#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using namespace tibbetsticker;

// One star of the shower: where it comes to rest relative to the opening's centre, how big,
// in what colour, and when, within the rise, it leaves the hat.
struct Spark {
    double toX, toY;
    double size;
    uint32_t colour;
    double leaves;
};

constexpr uint32_t PALE_YELLOW = 0xFFF1A6;
constexpr double SIZE_SCALE = 1.25;

constexpr std::array<Spark, 11> SHOWER = {{
    {-118, -6, 15, clippen::TIBBET_BLUE, 0.16},
    {-108, -66, 19, clippen::YELLOW, 0.08},
    {-72, -118, 16, clippen::WHITE, 0.0},
    {-24, -146, 22, clippen::YELLOW, 0.04},
    {30, -150, 16, clippen::TIBBET_BLUE, 0.12},
    {76, -120, 20, clippen::ORANGE, 0.02},
    {110, -70, 15, PALE_YELLOW, 0.1},
    {122, -10, 18, clippen::YELLOW, 0.18},
    {-46, -78, 11, PALE_YELLOW, 0.22},
    {2, -96, 13, clippen::ORANGE, 0.26},
    {46, -74, 11, clippen::WHITE, 0.3},
}};

// Near the opening a star is still in the hat, so it is drawn behind the hat's front.
constexpr double IN_HAT = 0.22;

void drawSpark(native::Graphics& g, const HatOpening& o, const Spark& s, double p, int frame,
               int index) {
    const double moved = easeOut(p);
    // Each star shoots a little past its place and drops back into it, like a fountain.
    const double x = o.x + s.toX * moved;
    const double y =
        o.y + 20 + (s.toY - 20) * moved - 46 * std::sin(std::numbers::pi * p) * (1 - p);
    const double twinkle = 1 + 0.18 * std::sin(frame * 1.7 + index) * (1 - p);
    const double size = SIZE_SCALE * s.size * (0.45 + 0.55 * moved) * twinkle;
    if (p < 1) {
        stroke(g, size * 0.5, clippen::YELLOW, 0.35 * (1 - p));
        g.moveTo(x, y);
        g.lineTo(lerp(x, o.x, 0.25), lerp(y, o.y + 20, 0.25));
    }
    edged(g, s.colour);
    clippen::star(g, x, y, size, size * 0.48, 5, index * 13);
    g.endFill();
}

void drawShower(native::Graphics& g, const HatOpening& o, double t, int frame, bool inHat) {
    for (std::size_t i = 0; i < SHOWER.size(); ++i) {
        const Spark& s = SHOWER[i];
        const double p = phase(t, s.leaves, s.leaves + 0.5);
        if (t < s.leaves || (p < IN_HAT) != inHat) {
            continue;
        }
        drawSpark(g, o, s, p, frame, int(i));
    }
}

void drawRising(native::Graphics& g, const HatOpening& o, double t, int frame) {
    drawShower(g, o, t, frame, true);
}
void drawOut(native::Graphics& g, const HatOpening& o, double t, int frame) {
    drawShower(g, o, t, frame, false);
}

constexpr HatTrick STARS{drawRising, drawOut};

} // namespace

MagicHat04FC::MagicHat04FC()
    : clips::MovieClip(TOTAL_FRAMES, [](clips::MovieClip& clip, int frame) {
          drawHatFrame(clip.graphics(), frame, STARS);
      }) {}

} // namespace app
