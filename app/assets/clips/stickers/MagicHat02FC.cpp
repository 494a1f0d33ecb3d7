#include "app/assets/clips/stickers/MagicHat02FC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/TibbetStickerKit.h"

#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using namespace tibbetsticker;

constexpr uint32_t FEATHER = 0xFFFFFF;
constexpr uint32_t FAR_WING = 0xDCE3EC;
constexpr uint32_t BEAK = 0xFF9902;

// A dove flies from inside the hat to where it hovers, both relative to the opening's centre.
struct Flight {
    double fromX, fromY;
    double toX, toY;
    double facing; // 1 looks right, -1 left
    double leaves; // when, within the rise, it sets off
    double flapShift;
};

constexpr std::array<Flight, 2> FLIGHTS = {{
    {-14, 32, -82, -84, -1, 0.0, 0.0},
    {14, 32, 76, -110, 1, 0.12, 0.5},
}};

// Wings beat three frames down and three up; on the last frame they are up and spread.
double wingLift(int frame, double shift) {
    const double beats = double(frame - HAT_FRAMES) / 6 + shift;
    return std::cos(2 * std::numbers::pi * beats);
}

// A dove drawn looking right about its body's middle, mirrored when it looks left.
struct DovePlace {
    double x, y, facing;

    clippen::Vec at(double dx, double dy) const {
        return {x + facing * dx * SCALE, y + dy * SCALE};
    }
    static constexpr double SCALE = 1.2;
};

// The wing turns about the shoulder: straight up and back when lift is 1, down and back at -1.
// Its rounded leading edge faces forward and its feathers trail behind.
void drawWing(native::Graphics& g, const DovePlace& d, double shoulderX, double shoulderY,
              double lift, uint32_t colour) {
    const double a = radians(lerp(150, 250, (lift + 1) / 2));
    const double c = std::cos(a);
    const double s = std::sin(a);
    auto to = [&](double u, double v) {
        return d.at(shoulderX + u * c - v * s, shoulderY + u * s + v * c);
    };
    const clippen::Vec base = to(0, 0);
    edged(g, colour);
    g.moveTo(base.x, base.y);
    for (const auto& [cu, cv, eu, ev] :
         {std::array{18.0, 20.0, 46.0, 6.0}, std::array{42.0, -6.0, 34.0, -5.0},
          std::array{30.0, -14.0, 22.0, -8.0}, std::array{16.0, -16.0, 8.0, -8.0}}) {
        const clippen::Vec control = to(cu, cv);
        const clippen::Vec end = to(eu, ev);
        g.curveTo(control.x, control.y, end.x, end.y);
    }
    g.lineTo(base.x, base.y);
    g.endFill();
}

void drawDove(native::Graphics& g, const DovePlace& d, double lift) {
    const double r = DovePlace::SCALE;
    const double tilt = d.facing * -10;
    drawWing(g, d, 4, -10, lift * 0.85 + 0.1, FAR_WING);
    edged(g, FEATHER);
    const clippen::Vec t0 = d.at(-18, 0);
    const clippen::Vec t1 = d.at(-44, -12);
    const clippen::Vec t2 = d.at(-48, 4);
    const clippen::Vec t3 = d.at(-42, 16);
    const clippen::Vec t4 = d.at(-16, 10);
    clippen::polygon(g, {t0, t1, t2, t3, t4});
    g.endFill();
    const clippen::Vec body = d.at(0, 0);
    edged(g, FEATHER);
    clippen::ellipse(g, body.x, body.y, 28 * r, 16 * r, tilt);
    g.endFill();
    const clippen::Vec b0 = d.at(29, -22);
    const clippen::Vec b1 = d.at(42, -16);
    const clippen::Vec b2 = d.at(29, -12);
    edged(g, BEAK);
    clippen::polygon(g, {b0, b1, b2});
    g.endFill();
    const clippen::Vec head = d.at(20, -17);
    edged(g, FEATHER);
    g.drawCircle(head.x, head.y, 13 * r);
    g.endFill();
    const clippen::Vec eyeAt = d.at(24, -20);
    flat(g, 0x1A1A1A);
    g.drawCircle(eyeAt.x, eyeAt.y, 3.4 * r);
    g.endFill();
    drawWing(g, d, -2, -8, lift, FEATHER);
}

void drawDoves(native::Graphics& g, const HatOpening& o, double t, int frame) {
    for (const Flight& f : FLIGHTS) {
        const double p = phase(t, f.leaves, f.leaves + 0.55);
        // Straight up out of the hat first, then off to the side.
        const double x = o.x + lerp(f.fromX, f.toX, easeInOut(p));
        const double y = o.y + lerp(f.fromY, f.toY, easeOut(p));
        const double hover =
            p >= 1 ? 4 * std::sin(2 * std::numbers::pi * double(frame - HAT_FRAMES) / 8) : 0;
        drawDove(g, {x, y + hover, f.facing}, wingLift(frame, f.flapShift * (1 - p)));
    }
}

constexpr HatTrick DOVES{drawDoves, nullptr};

} // namespace

MagicHat02FC::MagicHat02FC()
    : clips::MovieClip(TOTAL_FRAMES, [](clips::MovieClip& clip, int frame) {
          drawHatFrame(clip.graphics(), frame, DOVES);
      }) {}

} // namespace app
