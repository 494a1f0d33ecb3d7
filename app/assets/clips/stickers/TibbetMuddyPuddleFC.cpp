#include "app/assets/clips/stickers/TibbetMuddyPuddleFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/TibbetStickerKit.h"

#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using namespace tibbetsticker;

constexpr int SPLASH = TibbetMuddyPuddleFC::SPLASH_FRAME;

constexpr uint32_t MUD = 0x8B5A2B;
constexpr uint32_t MUD_DARK = 0x6B4220;
constexpr uint32_t MUD_LIGHT = 0xA8733F;
constexpr uint32_t SOLE = 0x24566E;

constexpr double PUDDLE_Y = 40;
constexpr double REST_HALF_WIDTH = 126;
constexpr double WET_HALF_WIDTH = 140;
// The boots' soles rest in the middle of the puddle, and sink a little once they have stamped.
constexpr double SOLE_Y = 44;
constexpr double SUNK_SOLE_Y = 50;
constexpr double BOOT_SCALE = 1.3;

// The jump, frame by frame from frame 1 until the boots stand still again: how high the soles
// are, and how the boots squash (below 1) or stretch (above 1) about their soles.
constexpr std::array<double, 11> LIFT = {0, 0, 30, 62, 72, 60, 30, 0, 0, 0, 0};
constexpr std::array<double, 11> SQUASH = {1, 0.86, 1.08, 1.04, 1, 1, 1.06, 0.8, 0.9, 1.04, 1};

// A drop of mud thrown up by the stamp: from where it leaves the puddle's middle to where it
// lands, how high it flies, how big it is and for how many frames it flies.
struct Drop {
    double fromX;
    double toX, toY;
    double height;
    double radius;
    int frames;
    bool onBoot;
};

constexpr std::array<Drop, 8> DROPS = {{
    {-30, -128, 24, 90, 12, 8, false},
    {-20, -104, 82, 60, 11, 7, false},
    {-40, -84, 0, 120, 10, 9, false},
    {30, 128, 34, 95, 12, 8, false},
    {22, 100, 86, 58, 11, 7, false},
    {40, 92, 2, 125, 10, 9, false},
    {-6, 24, 16, 70, 6, 7, true},
    {-12, -30, -20, 95, 6, 8, true},
}};

double tableAt(const std::array<double, 11>& table, int frame) {
    return table[std::size_t(std::clamp(frame, 1, int(table.size())) - 1)];
}

// A puddle is a wobbly ellipse: points round it at slightly different distances, joined by
// curves through their midpoints so the outline stays smooth.
void puddleShape(native::Graphics& g, double cx, double cy, double rx, double ry) {
    constexpr int POINTS = 12;
    std::array<clippen::Vec, POINTS> p{};
    for (int i = 0; i < POINTS; ++i) {
        const double a = 2 * std::numbers::pi * i / POINTS;
        const double wobble = 1 + 0.07 * std::sin(3 * a + 0.6) + 0.04 * std::sin(5 * a + 2);
        p[std::size_t(i)] = {cx + rx * wobble * std::cos(a), cy + ry * wobble * std::sin(a)};
    }
    auto mid = [&](int i) {
        const clippen::Vec& a = p[std::size_t(i % POINTS)];
        const clippen::Vec& b = p[std::size_t((i + 1) % POINTS)];
        return clippen::Vec{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    const clippen::Vec start = mid(0);
    g.moveTo(start.x, start.y);
    for (int i = 1; i <= POINTS; ++i) {
        const clippen::Vec& control = p[std::size_t(i % POINTS)];
        const clippen::Vec end = mid(i);
        g.curveTo(control.x, control.y, end.x, end.y);
    }
}

void drawPuddle(native::Graphics& g, int frame) {
    // The mud spreads out the moment the boots come down.
    const double wet = frame < SPLASH ? 0 : backOut(span(frame, SPLASH - 1, SPLASH + 3));
    const double rx = lerp(REST_HALF_WIDTH, WET_HALF_WIDTH, wet);
    const double ry = rx * 0.27;
    edged(g, MUD_DARK);
    puddleShape(g, 0, PUDDLE_Y, rx, ry);
    g.endFill();
    flat(g, MUD);
    puddleShape(g, -4, PUDDLE_Y - 3, rx * 0.88, ry * 0.78);
    g.endFill();
    flat(g, clippen::WHITE, 0.35);
    clippen::ellipse(g, -rx * 0.55, PUDDLE_Y - ry * 0.35, 22, 5, -6);
    g.endFill();
    flat(g, clippen::WHITE, 0.3);
    clippen::ellipse(g, rx * 0.6, PUDDLE_Y + ry * 0.3, 14, 4, -6);
    g.endFill();
}

// Rings spread over the mud from where the boots came down.
void drawRipples(native::Graphics& g, int frame) {
    for (const int delay : {0, 4}) {
        const double t = span(frame, SPLASH + delay, SPLASH + delay + 12);
        if (t <= 0 || t >= 1) {
            continue;
        }
        stroke(g, 3, MUD_LIGHT, 1 - t);
        clippen::ellipse(g, 0, PUDDLE_Y + 4, lerp(40, 125, t), lerp(10, 30, t));
    }
}

// The sheet of mud thrown up all round the boots: tongues that shoot up, each with a blob of
// mud at its tip, and sink back within five frames.
struct Tongue {
    double baseX;
    double halfWidth;
    double height;
    double lean; // how far its tip leans outwards, in units
};

constexpr std::array<Tongue, 7> CROWN = {{
    {-92, 14, 62, -34},
    {-62, 18, 96, -26},
    {-30, 16, 80, -12},
    {0, 18, 112, 4},
    {32, 16, 84, 14},
    {64, 18, 100, 28},
    {94, 14, 64, 36},
}};

void drawCrown(native::Graphics& g, int frame) {
    const double t = span(frame, SPLASH, SPLASH + 5);
    if (frame < SPLASH || t >= 1) {
        return;
    }
    const double rise = 1 - t * t;
    for (const Tongue& c : CROWN) {
        const double tipX = c.baseX + c.lean * (1 + t);
        const double tipY = SOLE_Y - c.height * rise;
        edged(g, MUD);
        g.moveTo(c.baseX - c.halfWidth, SOLE_Y + 6);
        g.curveTo(c.baseX - c.halfWidth * 0.3, tipY + 30, tipX, tipY);
        g.curveTo(c.baseX + c.halfWidth * 0.3, tipY + 30, c.baseX + c.halfWidth, SOLE_Y + 6);
        g.lineTo(c.baseX - c.halfWidth, SOLE_Y + 6);
        g.endFill();
        const clippen::Vec blob = towards(tipX, tipY, -90 + c.lean, 10 + 14 * t);
        edged(g, MUD);
        g.drawCircle(blob.x, blob.y, c.halfWidth * 0.55);
        g.endFill();
    }
}

// One wellington boot facing right, its heel's foot at (x, soleY), squashed about the sole.
void drawBoot(native::Graphics& g, double x, double soleY, double squash, uint32_t colour) {
    const double sy = squash * BOOT_SCALE;
    const double sx = BOOT_SCALE / std::sqrt(squash);
    auto rect = [&](double left, double top, double w, double h, double r) {
        clippen::roundRect(g, x + left * sx, soleY + top * sy, w * sx, h * sy, r * BOOT_SCALE);
    };
    edged(g, colour);
    rect(-17, -72, 34, 66, 8);
    g.endFill();
    edged(g, colour);
    rect(-17, -28, 58, 28, 13);
    g.endFill();
    edged(g, SOLE);
    rect(-19, -8, 62, 10, 5);
    g.endFill();
    edged(g, clippen::TIBBET_DEEP_BLUE);
    rect(-21, -80, 42, 14, 6);
    g.endFill();
    flat(g, clippen::WHITE, 0.45);
    rect(-10, -62, 6, 36, 3);
    g.endFill();
}

void drawBoots(native::Graphics& g, int frame) {
    const double lift = tableAt(LIFT, frame);
    const double squash = tableAt(SQUASH, frame);
    const double soleY =
        (frame < SPLASH ? SOLE_Y : lerp(SOLE_Y, SUNK_SOLE_Y, span(frame, SPLASH, SPLASH + 2))) -
        lift;
    drawBoot(g, -34, soleY - 5, squash, clippen::TIBBET_DEEP_BLUE);
    drawBoot(g, 2, soleY, squash, clippen::TIBBET_BLUE);
    // Once stamped in, the soles sit in the mud.
    if (frame >= SPLASH) {
        edged(g, MUD);
        clippen::ellipse(g, 4, SUNK_SOLE_Y + 2, 84, 11);
        g.endFill();
    }
}

void drawSpot(native::Graphics& g, const Drop& d) {
    edged(g, MUD);
    if (d.onBoot) {
        g.drawCircle(d.toX, d.toY, d.radius);
        g.endFill();
        return;
    }
    clippen::ellipse(g, d.toX, d.toY, d.radius * 1.8, d.radius * 0.75);
    g.endFill();
    edged(g, MUD);
    g.drawCircle(d.toX + (d.toX < 0 ? -1 : 1) * d.radius * 2.4, d.toY - 3, d.radius * 0.35);
    g.endFill();
}

void drawDrops(native::Graphics& g, int frame) {
    if (frame < SPLASH) {
        return;
    }
    for (const Drop& d : DROPS) {
        const double t = span(frame, SPLASH, SPLASH + d.frames);
        if (t >= 1) {
            drawSpot(g, d);
            continue;
        }
        const double x = lerp(d.fromX, d.toX, t);
        const double y = lerp(SOLE_Y, d.toY, t) - d.height * 4 * t * (1 - t);
        edged(g, MUD);
        clippen::ellipse(g, x, y, d.radius, d.radius * 1.25);
        g.endFill();
    }
}

void drawFrame(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    drawPuddle(g, frame);
    drawRipples(g, frame);
    drawCrown(g, frame);
    drawBoots(g, frame);
    drawDrops(g, frame);
}

} // namespace

TibbetMuddyPuddleFC::TibbetMuddyPuddleFC() : clips::MovieClip(TOTAL_FRAMES, drawFrame) {}

} // namespace app
