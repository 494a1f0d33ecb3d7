#include "app/assets/clips/ui/SplashLogosFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/characters/CharacterPen.h"
#include "app/assets/clips/ui/BrushPen.h"

#include <array>
#include <numbers>

namespace app {

namespace {

using namespace app::clippen;

constexpr double EDGE_WIDTH = 6;
constexpr uint32_t CREAM = 0xFFF1D6;
constexpr uint32_t PURPLE = 0x9B6BD6;

// The studio's badge, centred on STUDIO.
constexpr Vec STUDIO = {-330, 50};
constexpr double BADGE_RADIUS = 178;
// Dots of paint around the inside of the badge's rim.
constexpr std::array<uint32_t, 6> RIM_COLOURS = {MOSSA_DEEP_PINK, ORANGE,           YELLOW,
                                                 GREEN,           TIBBET_DEEP_BLUE, PURPLE};

void edged(native::Graphics& g, uint32_t rgb) {
    g.lineStyle(EDGE_WIDTH, EDGE);
    g.beginFill(rgb);
}

void flat(native::Graphics& g, uint32_t rgb, double alpha = 1) {
    g.lineStyle();
    g.beginFill(rgb, alpha);
}

// Pink paint spilling over the pot's rim in three drips, seen from a little above.
void drawSpill(native::Graphics& g, double x, double y) {
    edged(g, MOSSA_DEEP_PINK);
    g.moveTo(x - 88, y);
    g.curveTo(x - 88, y - 24, x, y - 24);
    g.curveTo(x + 88, y - 24, x + 88, y);
    g.curveTo(x + 86, y + 12, x + 66, y + 12);
    g.lineTo(x + 66, y + 40);
    g.curveTo(x + 56, y + 58, x + 46, y + 40);
    g.lineTo(x + 44, y + 14);
    g.curveTo(x + 20, y + 18, x + 4, y + 14);
    g.lineTo(x + 4, y + 62);
    g.curveTo(x - 8, y + 82, x - 20, y + 62);
    g.lineTo(x - 20, y + 15);
    g.curveTo(x - 44, y + 16, x - 52, y + 13);
    g.lineTo(x - 52, y + 30);
    g.curveTo(x - 62, y + 44, x - 72, y + 30);
    g.lineTo(x - 72, y + 11);
    g.curveTo(x - 88, y + 10, x - 88, y);
    g.endFill();
    // The paint's shine.
    flat(g, WHITE, 0.45);
    ellipse(g, x - 34, y - 10, 22, 5);
    g.endFill();
}

void drawStudioMark(native::Graphics& g) {
    const double x = STUDIO.x;
    const double y = STUDIO.y;
    edged(g, CREAM);
    g.drawCircle(x, y, BADGE_RADIUS);
    g.endFill();
    for (std::size_t i = 0; i < 12; ++i) {
        const double angle = (double(i) + 0.5) * std::numbers::pi / 6;
        flat(g, RIM_COLOURS[i % RIM_COLOURS.size()]);
        g.drawCircle(x + 150 * std::cos(angle), y + 150 * std::sin(angle), 9);
        g.endFill();
    }
    // The brush stands in the pot, so it goes down first.
    brushpen::paintbrush(g, x + 16, y + 10, 24, 0.72, {ORANGE, MOSSA_DEEP_PINK, EDGE_WIDTH / 0.72});
    edged(g, TIBBET_BLUE);
    roundRect(g, x - 82, y - 34, 164, 144, 26);
    g.endFill();
    // A label with a heart on it, no words.
    edged(g, WHITE);
    g.drawRect(x - 82, y + 14, 164, 50);
    g.endFill();
    edged(g, MOSSA_PINK);
    heart(g, x, y + 41, 54);
    g.endFill();
    drawSpill(g, x, y - 34);
}

// The app's emblem: a rainbow over both characters standing in a puddle of paint.
constexpr Vec EMBLEM = {250, 150};
constexpr std::array<uint32_t, 5> RAINBOW = {MOSSA_DEEP_PINK, ORANGE, YELLOW, GREEN,
                                             TIBBET_DEEP_BLUE};
constexpr double RAINBOW_OUTER = 250;
constexpr double BAND = 24;

void drawEmblem(native::Graphics& g) {
    const double x = EMBLEM.x;
    const double y = EMBLEM.y;
    const double middle = RAINBOW_OUTER - BAND * (double(RAINBOW.size()) - 1) / 2;
    g.lineStyle(BAND * double(RAINBOW.size()) + 2 * EDGE_WIDTH, EDGE, 1, native::CapsStyle::None);
    arc(g, x, y, middle, 180, 360);
    for (std::size_t i = 0; i < RAINBOW.size(); ++i) {
        g.lineStyle(BAND + 1, RAINBOW[i], 1, native::CapsStyle::None);
        arc(g, x, y, RAINBOW_OUTER - BAND * double(i), 180, 360);
    }
    // Splats of paint where the rainbow meets the ground.
    for (const double side : {-1.0, 1.0}) {
        edged(g, side < 0 ? MOSSA_PINK : TIBBET_BLUE);
        blob(g, x + side * middle, y + 10, 62, 7, 0.25, side * 20);
        g.endFill();
    }
    edged(g, YELLOW);
    ellipse(g, x, y + 66, 210, 42);
    g.endFill();
    CharacterPen pen(g, CharacterInk::Colour, EDGE_WIDTH * 0.9);
    pen.drawHead(Character::Mossa, x - 86, y - 20, 164);
    pen.drawHead(Character::Tibbet, x + 88, y - 30, 171);
    g.lineStyle();
}

void drawLogos(clips::MovieClip& clip, int) {
    auto& g = clip.graphics();
    drawStudioMark(g);
    drawEmblem(g);
}

} // namespace

SplashLogosFC::SplashLogosFC() : clips::MovieClip(1, drawLogos) {}

} // namespace app
