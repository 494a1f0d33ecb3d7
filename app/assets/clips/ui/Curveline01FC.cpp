/*
 * Draws a tall narrow band as one static frame. Two functions of y shape it: one shifts the whole
 * band sideways in a slow sine, the other pushes out its left side alone around y = 0. The same
 * outline is filled twice, first widened and faint, then at its true width and opaque, so the soft
 * rim shows only beyond the solid band.
 */
#include "app/assets/clips/ui/Curveline01FC.h"

#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr double WAVE = 3;
constexpr double WAVE_LENGTH = 640;
// How far along the line the swell at the handle spreads.
constexpr double BULGE_SPREAD = 120;
// Must divide NATURAL_HEIGHT evenly: 1280 / 20 gives 64 steps, so the walk down the right side
// lands exactly on the bottom end before the left side starts there.
constexpr double STEP = 20;
constexpr double RIM = 5;
constexpr double RIM_ALPHA = 0.3;

double centre(double y) {
    return WAVE * std::sin(2 * std::numbers::pi * y / WAVE_LENGTH);
}

// A bell curve: 16 at y = 0, about 5.9 at 120 and 0.3 at 240, so the swell fades out without a
// visible corner.
double bulge(double y) {
    const double u = y / BULGE_SPREAD;
    return Curveline01FC::BULGE * std::exp(-u * u);
}

// The band between its left and right sides, each widened by `grow`.
void band(native::Graphics& g, double grow) {
    const double half = Curveline01FC::NATURAL_HEIGHT / 2;
    g.moveTo(centre(-half) + Curveline01FC::HALF_WIDTH + grow, -half);
    for (double y = -half + STEP; y <= half; y += STEP) {
        g.lineTo(centre(y) + Curveline01FC::HALF_WIDTH + grow, y);
    }
    for (double y = half; y >= -half; y -= STEP) {
        g.lineTo(centre(y) - Curveline01FC::HALF_WIDTH - bulge(y) - grow, y);
    }
    g.lineTo(centre(-half) + Curveline01FC::HALF_WIDTH + grow, -half);
}

void drawLine(clips::MovieClip& clip, int) {
    auto& g = clip.graphics();
    g.beginFill(Curveline01FC::COLOUR, RIM_ALPHA);
    band(g, RIM);
    g.endFill();
    g.beginFill(Curveline01FC::COLOUR);
    band(g, 0);
    g.endFill();
}

} // namespace

Curveline01FC::Curveline01FC() : clips::MovieClip(1, drawLine) {}

} // namespace app
