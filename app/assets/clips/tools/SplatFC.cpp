/*
 * Paints the splat frames and their splash child from fixed tables. The splat's drawer looks up
 * shape and tint by the same frame index, then lays down outline, colour and shine, in that order.
 * The splash is a clip with its own drawer and frame count, which turns its frame into progress
 * and lets the shared splat code place the drops. Nothing is stored between draws.
 */
#include "app/assets/clips/tools/SplatFC.h"

#include "app/assets/clips/tools/SplatArt.h"

namespace app {

namespace {

using splatart::Dot;
using splatart::Fling;
using splatart::SplatShape;
using splatart::Tongue;

// The outline pass strokes twice this width, 6, centred on the path; the colour pass then covers
// the inner half.
constexpr double EDGE_WIDTH = 3;

// Angle, length and half width, with the neck left at its default 0.4. On the first body, of
// radius 40, the 58 tongue reaches 18 past the bumps.
constexpr std::array<Tongue, 3> TONGUES_1 = {{{30, 58, 9}, {150, 55, 8}, {260, 60, 9.5}}};
constexpr std::array<Dot, 3> DOTS_1 = {{{90, 54, 5}, {200, 52, 4}, {320, 57, 4.5}}};
constexpr std::array<Tongue, 4> TONGUES_2 = {
    {{-20, 58, 8.5}, {70, 52, 8}, {165, 59, 9}, {250, 54, 7}}};
constexpr std::array<Dot, 2> DOTS_2 = {{{115, 52, 4.5}, {210, 56, 3.5}}};
constexpr std::array<Tongue, 2> TONGUES_3 = {{{95, 57, 10}, {290, 54, 8}}};
constexpr std::array<Dot, 4> DOTS_3 = {{{10, 54, 6}, {45, 59, 3.5}, {195, 52, 5}, {235, 58, 3.5}}};
constexpr std::array<Tongue, 5> TONGUES_4 = {
    {{0, 55, 8}, {72, 57, 8.5}, {144, 52, 7.5}, {216, 58, 8.5}, {288, 53, 8}}};
constexpr std::array<Dot, 2> DOTS_4 = {{{36, 52, 4}, {180, 54, 4}}};
constexpr std::array<Tongue, 2> TONGUES_5 = {{{45, 60, 9}, {225, 58, 9}}};
constexpr std::array<Dot, 5> DOTS_5 = {
    {{135, 50, 6.5}, {150, 59, 4}, {315, 52, 6}, {330, 61, 3.5}, {270, 50, 4}}};
constexpr std::array<Tongue, 4> TONGUES_6 = {
    {{10, 56, 8}, {120, 59, 9}, {200, 54, 7.5}, {300, 58, 8.5}}};
constexpr std::array<Dot, 2> DOTS_6 = {{{60, 52, 5}, {250, 55, 4.5}}};
constexpr std::array<Tongue, 3> TONGUES_7 = {{{80, 57, 9}, {170, 55, 8}, {340, 59, 9}}};
constexpr std::array<Dot, 4> DOTS_7 = {{{20, 54, 4}, {125, 53, 5}, {240, 56, 6}, {265, 61, 3}}};

// The rows hold spans into the arrays above, not copies. A row left out would still compile, as a
// shape of radius 0, so keep one for each of the FRAMES.
constexpr std::array<SplatShape, SplatFC::FRAMES> SPLATS = {{
    {40, 9, 0.15, 0, TONGUES_1, DOTS_1},
    {37, 7, 0.2, 20, TONGUES_2, DOTS_2},
    {41, 11, 0.12, 5, TONGUES_3, DOTS_3},
    {36, 6, 0.25, 30, TONGUES_4, DOTS_4},
    {39, 8, 0.18, 12, TONGUES_5, DOTS_5},
    {38, 10, 0.14, 8, TONGUES_6, DOTS_6},
    {40, 12, 0.1, 0, TONGUES_7, DOTS_7},
}};

// A delay plus FLIGHT must not pass 1, or the drop is still in the air on the last frame. The
// latest here lands at 0.14 + 0.55 = 0.69.
constexpr std::array<Fling, 8> DROPS = {{
    {0, 60, 5.5, 0},
    {50, 56, 4, 0.1},
    {95, 62, 5, 0.04},
    {140, 57, 4, 0.12},
    {185, 61, 5.5, 0.02},
    {230, 56, 4, 0.08},
    {275, 62, 5, 0.14},
    {320, 57, 4.5, 0.06},
}};

void drawSplat(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    // Frames count from 1, so frame 1 reads row 0; the index is unchecked and must stay within 1
    // to FRAMES.
    const SplatShape& shape = SPLATS[std::size_t(frame - 1)];
    const uint32_t colour = SplatFC::SPLASH_TINTS[std::size_t(frame - 1)];
    splatart::addSplat(g, shape, toolart::outlineInk(EDGE_WIDTH));
    splatart::addSplat(g, shape, {colour});
    // A shine on the wet paint.
    const double r = shape.radius;
    // Sized by the body so it sits alike on each shape: radius 40 puts it at (-12.8, -15.2), 16 by
    // 8 in radii.
    toolart::fill(g, {clippen::mix(colour, clippen::WHITE, 0.45)},
                  [&] { clippen::ellipse(g, -r * 0.32, -r * 0.38, r * 0.4, r * 0.2, -30); });
    toolart::fill(g, {clippen::WHITE, 0.85}, [&] { g.drawCircle(-r * 0.62, -r * 0.12, r * 0.07); });
}

void drawSplash(clips::MovieClip& clip, int frame) {
    // This clip is the child, so its total is SPLASH_FRAMES, not the splat's FRAMES.
    splatart::addFlings(clip.graphics(), DROPS, toolart::progress(frame, clip.totalFrames()),
                        {SplatFC::SPLASH_COLOUR});
}

} // namespace

SplatFC::SplatFC() : clips::MovieClip(FRAMES, drawSplat) {
    auto splash = std::make_shared<clips::MovieClip>(SPLASH_FRAMES, drawSplash);
    // Named before the move below, which leaves this pointer empty.
    splash->setName(SPLASH);
    addChild(std::move(splash));
}

} // namespace app
