#include "app/assets/clips/stickers/MossaMuddyPuddleFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/MossaStickerKit.h"

#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using namespace mossasticker;
using clippen::Vec;

constexpr uint32_t MUD = 0x8B5A2B;
constexpr uint32_t MUD_TOP = 0xA8733F;
constexpr uint32_t MUD_DARK = 0x6E4520;
constexpr double PUDDLE_Y = 50;
constexpr double BOOT_SIZE = 1.1;
constexpr int SPLASH = MossaMuddyPuddleFC::SPLASH_FRAME;

// The boots' hop, frame by frame from frame 1: how high they are and how squashed. They
// crouch, spring up, and stamp down on the splash frame, then settle.
constexpr std::array<double, 11> BOOT_LIFT = {0, 0, 0, -30, -44, -34, 0, 0, 0, 0, 0};
constexpr std::array<double, 11> BOOT_SQUASH = {1,    0.86, 0.92, 1.08, 1.04, 1.06,
                                                0.76, 0.9,  1.04, 0.99, 1};

double fromTable(const std::array<double, 11>& table, int frame, double rest) {
    const auto index = std::size_t(frame - 1);
    return index < table.size() ? table[index] : rest;
}

// One tongue of the mud crown that leaps up round the boots: `x` where it stands, its height
// at the crown's peak and how far it leans out.
struct Tongue {
    double x;
    double height;
    double halfWidth;
    double lean;
};

constexpr std::array<Tongue, 7> CROWN = {{
    {-98, 80, 13, -30},
    {-68, 124, 16, -24},
    {-36, 96, 14, -10},
    {0, 140, 17, 0},
    {36, 100, 14, 12},
    {70, 128, 16, 26},
    {100, 76, 12, 32},
}};

// A lump of mud thrown out of the crown: it leaves (x, PUDDLE_Y - height) on frame `leave`
// and lands flat at `land` on frame `lands`.
struct Lump {
    double x;
    double rise;
    int leave;
    Vec land;
    int lands;
    double radius;
    double arc;
};

constexpr std::array<Lump, 9> LUMPS = {{
    {-68, 110, 9, {-134, 28}, 17, 8, 70},
    {-98, 72, 9, {-128, 98}, 15, 9, 40},
    {-36, 84, 10, {-74, 112}, 16, 6, 50},
    {0, 130, 10, {-98, -14}, 19, 7, 60},
    {36, 88, 10, {44, 116}, 17, 8, 50},
    {70, 116, 9, {146, 38}, 16, 9, 60},
    {100, 70, 9, {118, 100}, 15, 6, 40},
    {0, 130, 10, {100, -12}, 20, 6, 70},
    {-36, 84, 11, {12, -36}, 20, 5, 60},
}};

// Spots of mud that the splash throws onto the boots, in a boot's own coordinates.
struct BootSpot {
    int boot;
    Vec at;
    double radius;
};

constexpr std::array<BootSpot, 5> BOOT_SPOTS = {{
    {0, {-6, -30}, 6},
    {0, {8, -62}, 4.5},
    {0, {24, -10}, 4},
    {1, {-4, -48}, 6},
    {1, {10, -20}, 4.5},
}};

void drawPuddle(native::Graphics& g, int frame) {
    const double grow = frame <= SPLASH ? 0 : backOut(span(frame, SPLASH, SPLASH + 6));
    const double rx = lerp(110, 132, grow);
    const double ry = lerp(30, 38, grow);
    edged(g, MUD);
    clippen::ellipse(g, 0, PUDDLE_Y, rx, ry);
    g.endFill();
    flat(g, MUD_TOP);
    clippen::ellipse(g, -6, PUDDLE_Y - ry * 0.18, rx * 0.82, ry * 0.66);
    g.endFill();
    flat(g, clippen::WHITE, 0.4);
    clippen::ellipse(g, -rx * 0.52, PUDDLE_Y - ry * 0.35, rx * 0.16, ry * 0.16, -8);
    g.endFill();
    flat(g, clippen::WHITE, 0.3);
    clippen::ellipse(g, rx * 0.5, PUDDLE_Y + ry * 0.3, rx * 0.1, ry * 0.12, -8);
    g.endFill();
}

// Rings spreading out over the puddle from the stamp; gone before the end.
void drawRipples(native::Graphics& g, int frame) {
    for (int ring = 0; ring < 2; ++ring) {
        const int from = SPLASH + 1 + ring * 4;
        const double t = span(frame, from, from + 12);
        if (t <= 0 || t >= 1) {
            continue;
        }
        stroke(g, 3, MUD_DARK, 0.7 * (1 - t));
        clippen::ellipse(g, 0, PUDDLE_Y + 2, lerp(40, 110, t), lerp(12, 32, t));
        g.lineStyle();
    }
}

// A tongue of mud with a bead of mud about to leave its tip, as a thrown liquid looks.
void drawTongue(native::Graphics& g, const Tongue& tongue, double size) {
    const double base = PUDDLE_Y - 4;
    const double w = tongue.halfWidth * (0.6 + 0.4 * size);
    const double tipX = tongue.x + tongue.lean * size;
    const double tipY = base - tongue.height * size;
    edged(g, MUD);
    g.moveTo(tongue.x - w * 1.3, base);
    g.curveTo(tongue.x - w * 0.5, lerp(base, tipY, 0.55), tipX - w * 0.3, tipY + w * 0.5);
    g.curveTo(tipX, tipY - w * 0.2, tipX + w * 0.3, tipY + w * 0.5);
    g.curveTo(tongue.x + w * 0.5, lerp(base, tipY, 0.55), tongue.x + w * 1.3, base);
    g.curveTo(tongue.x, base + w * 0.7, tongue.x - w * 1.3, base);
    g.endFill();
    const double lean = tongue.lean / tongue.height;
    const double gap = w * 0.9 * size;
    edged(g, MUD);
    g.drawCircle(tipX + lean * gap, tipY - gap, w * 0.75);
    g.endFill();
    flat(g, MUD_TOP);
    clippen::ellipse(g, tongue.x - w * 0.25 + lean * tongue.height * size * 0.3,
                     lerp(base, tipY, 0.45), w * 0.22, tongue.height * size * 0.22, lean * 40);
    g.endFill();
}

// The crown leaps up from the stamp, peaks, and sinks back into the puddle.
void drawCrown(native::Graphics& g, int frame) {
    if (frame < SPLASH || frame > SPLASH + 10) {
        return;
    }
    const double rise = easeOut(span(frame, SPLASH - 1, SPLASH + 3));
    const double fall = easeIn(span(frame, SPLASH + 3, SPLASH + 10));
    const double size = rise * (1 - fall);
    if (size <= 0.02) {
        return;
    }
    for (const Tongue& tongue : CROWN) {
        drawTongue(g, tongue, size);
    }
}

void drawBoot(native::Graphics& g, const Place& p, int index, int frame) {
    edged(g, clippen::MOSSA_PINK);
    curvesAt(g, p, {-17, -96},
             {{0, -96},
              {17, -96},
              {17, -65},
              {17, -34},
              {22, -22},
              {38, -18},
              {47, -12},
              {42, 0},
              {12, 2},
              {-17, 0},
              {-21, -5},
              {-19, -14},
              {-18, -55},
              {-17, -96}});
    g.endFill();
    edged(g, clippen::MOSSA_DEEP_PINK);
    polygonAt(g, p, {{-20, -98}, {20, -98}, {20, -84}, {-20, -84}});
    g.endFill();
    edged(g, clippen::MOSSA_DEEP_PINK);
    polygonAt(g, p, {{-19, -8}, {42, -8}, {42, 1}, {-19, 1}});
    g.endFill();
    flat(g, clippen::WHITE, 0.45);
    ellipseAt(g, p, -8, -60, 4, 16);
    g.endFill();
    flat(g, clippen::MOSSA_DEEP_PINK);
    clippen::Vec mark = p.at(0, -48);
    clippen::heart(g, mark.x, mark.y, 16 * std::abs(p.scaleX));
    g.endFill();
    for (const BootSpot& spot : BOOT_SPOTS) {
        const double pop = backOut(span(frame, SPLASH + 2, SPLASH + 5));
        if (spot.boot != index || pop <= 0) {
            continue;
        }
        const clippen::Vec at = p.at(spot.at.x, spot.at.y);
        flat(g, MUD_DARK);
        clippen::blob(g, at.x, at.y, spot.radius * pop, 5, 0.25, spot.at.x * 7);
        g.endFill();
    }
}

void drawBoots(native::Graphics& g, int frame) {
    const double lift = fromTable(BOOT_LIFT, frame, 0);
    const double squash = fromTable(BOOT_SQUASH, frame, 1);
    const double stretch = 1 / std::sqrt(squash);
    // The back boot first, a little higher on the ground, so the front one overlaps it.
    drawBoot(g, {18, PUDDLE_Y - 2 + lift, 4, BOOT_SIZE * 0.9 * stretch, BOOT_SIZE * 0.9 * squash},
             1, frame);
    drawBoot(g, {-32, PUDDLE_Y + 8 + lift, -2, BOOT_SIZE * stretch, BOOT_SIZE * squash}, 0, frame);
}

// Lumps in the air, drawn over everything else.
void drawFlyingLumps(native::Graphics& g, int frame) {
    for (const Lump& lump : LUMPS) {
        const double t = span(frame, lump.leave, lump.lands);
        if (frame >= lump.leave && t < 1) {
            const Vec from{lump.x, PUDDLE_Y - lump.rise};
            const double x = lerp(from.x, lump.land.x, t);
            const double y = lerp(from.y, lump.land.y, t) - lump.arc * hop(t);
            // It trails behind the way it came.
            const double dx = lump.land.x - from.x;
            const double dy = lump.land.y - from.y - lump.arc * (4 - 8 * t);
            drop(g, x, y, lump.radius, std::atan2(-dy, -dx) * 180 / std::numbers::pi, MUD);
        }
    }
}

// Lumps that have landed lie as spots on the ground round the puddle.
void drawLandedLumps(native::Graphics& g, int frame) {
    for (const Lump& lump : LUMPS) {
        if (frame < lump.lands) {
            continue;
        }
        const double settle = backOut(span(frame, lump.lands - 1, lump.lands + 2));
        const double r = lump.radius * settle;
        g.lineStyle(3, clippen::EDGE);
        g.beginFill(MUD);
        clippen::ellipse(g, lump.land.x, lump.land.y, r * 1.7, r * 0.9, lump.land.x * 0.1);
        g.endFill();
        flat(g, MUD_TOP);
        clippen::ellipse(g, lump.land.x - r * 0.3, lump.land.y - r * 0.25, r * 0.9, r * 0.4);
        g.endFill();
        // A fleck or two flew off where it hit.
        const double side = lump.land.x < 0 ? -1 : 1;
        flat(g, MUD);
        g.drawCircle(lump.land.x + side * r * 2.5, lump.land.y - r * 0.6, r * 0.38);
        g.endFill();
        flat(g, MUD);
        g.drawCircle(lump.land.x - side * r * 0.6, lump.land.y + r * 1.6, r * 0.3);
        g.endFill();
    }
}

void drawPuddleFrame(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    drawLandedLumps(g, frame);
    drawPuddle(g, frame);
    drawRipples(g, frame);
    drawCrown(g, frame);
    drawBoots(g, frame);
    drawFlyingLumps(g, frame);
}

} // namespace

MossaMuddyPuddleFC::MossaMuddyPuddleFC() : clips::MovieClip(TOTAL_FRAMES, drawPuddleFrame) {}

} // namespace app
