#include "app/assets/clips/ui/ProgressBrushFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/ui/BrushPen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace app {

namespace {

constexpr double NO_LINE = std::numeric_limits<double>::quiet_NaN();
constexpr double EDGE_WIDTH = 5;

// The track's gentle wave, and how finely the stroke follows it.
constexpr double WAVE_HEIGHT = 10;
constexpr double WAVE_LENGTH = 550;
constexpr double SAMPLE_STEP = 20;

// The rainbow's bands, top to bottom. Each band starts and ends a little apart from the others,
// as the marks of a real brush's bristles do.
struct Band {
    uint32_t colour;
    double offset;  // from the wave, down
    double stagger; // how far its ends lie behind the head and past the start
};
constexpr double BAND_WIDTH = 2 * ProgressBrushFC::HALF_STROKE / 6;
constexpr std::array<Band, 6> BANDS = {{
    {clippen::MOSSA_DEEP_PINK, -2.5 * BAND_WIDTH, 10},
    {clippen::ORANGE, -1.5 * BAND_WIDTH, 2},
    {clippen::YELLOW, -0.5 * BAND_WIDTH, 8},
    {clippen::GREEN, 0.5 * BAND_WIDTH, 0},
    {clippen::TIBBET_DEEP_BLUE, 1.5 * BAND_WIDTH, 6},
    {0x9B6BD6, 2.5 * BAND_WIDTH, 12},
}};

// Drips of the bottom band hang down once the head has passed them.
struct Drip {
    double x;
    double length;
};
constexpr std::array<Drip, 4> DRIPS = {{{-410, 34}, {-180, 52}, {80, 28}, {320, 44}}};
constexpr double DRIP_GROWTH = 140; // how far the head travels while a drip grows

double waveY(double x) {
    return WAVE_HEIGHT *
           std::sin(2 * std::numbers::pi * (x + ProgressBrushFC::HALF_LENGTH) / WAVE_LENGTH);
}

// A line along the wave from `from` to `to`, `offset` below it; a lineStyle must be set.
void alongWave(native::Graphics& g, double from, double to, double offset) {
    g.moveTo(from, waveY(from) + offset);
    for (double x = std::ceil(from / SAMPLE_STEP) * SAMPLE_STEP; x < to; x += SAMPLE_STEP) {
        g.lineTo(x, waveY(x) + offset);
    }
    g.lineTo(to, waveY(to) + offset);
}

void drawTrack(native::Graphics& g) {
    const double h = ProgressBrushFC::HALF_LENGTH;
    g.lineStyle(2 * ProgressBrushFC::HALF_STROKE + 16, clippen::EDGE, 0.12);
    alongWave(g, -h, h, 0);
    g.lineStyle(2 * ProgressBrushFC::HALF_STROKE + 6, clippen::WHITE, 0.6);
    alongWave(g, -h, h, 0);
}

double dripLength(const Drip& drip, double head) {
    const double grown = std::clamp((head - drip.x - 30) / DRIP_GROWTH, 0.0, 1.0);
    return drip.length * (1 - (1 - grown) * (1 - grown));
}

// Every band's dark edge goes down before any band's colour, so the edges show only around
// the stroke, not between its bands.
void drawStroke(native::Graphics& g, double head) {
    const double start = -ProgressBrushFC::HALF_LENGTH;
    const double dripTop = BANDS.back().offset;
    for (const bool isEdge : {true, false}) {
        const double widen = isEdge ? 2 * EDGE_WIDTH : 0;
        for (const Drip& drip : DRIPS) {
            const double length = dripLength(drip, head);
            if (length > 0) {
                g.lineStyle(BAND_WIDTH + 2 + widen, isEdge ? clippen::EDGE : BANDS.back().colour);
                g.moveTo(drip.x, waveY(drip.x) + dripTop);
                g.lineTo(drip.x, waveY(drip.x) + dripTop + length);
                // A round drop gathers at the end.
                g.lineStyle(NO_LINE);
                g.beginFill(isEdge ? clippen::EDGE : BANDS.back().colour);
                const double dropRadius = (BAND_WIDTH + 8 + widen) / 2 * length / drip.length;
                g.drawCircle(drip.x, waveY(drip.x) + dripTop + length, dropRadius);
                g.endFill();
            }
        }
        for (const Band& band : BANDS) {
            const double from = start + band.stagger;
            const double to = std::max(from, head - band.stagger);
            g.lineStyle(BAND_WIDTH + 1 + widen, isEdge ? clippen::EDGE : band.colour);
            alongWave(g, from, to, band.offset);
        }
    }
    g.lineStyle();
}

void drawProgress(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const double head = ProgressBrushFC::headX(frame);
    drawTrack(g);
    drawStroke(g, head);
    // The brush rocks a little as it sweeps, leaning into its travel.
    const double lean = 34 + 5 * std::sin(frame * 0.55);
    brushpen::paintbrush(g, head + 6, waveY(head) + 4, lean, 1);
}

} // namespace

double ProgressBrushFC::headX(int frame) {
    const int clamped = std::clamp(frame, 1, TOTAL_FRAMES);
    return -HALF_LENGTH + 2 * HALF_LENGTH * clamped / TOTAL_FRAMES;
}

ProgressBrushFC::ProgressBrushFC() : clips::MovieClip(TOTAL_FRAMES, drawProgress) {}

} // namespace app
