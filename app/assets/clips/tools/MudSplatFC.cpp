/*
 * Paints a mud splat whose frame number picks one of five fixed shapes, and holds a child clip
 * with its own timeline of drops flying out. Both drawings go down twice with the same geometry,
 * first in a dark outline ink and then in mud colour. The two timelines share no state: drawSplat
 * ignores the child, and drawSplash works out its drops from its own frame alone.
 */
#include "app/assets/clips/tools/MudSplatFC.h"

#include "app/assets/clips/tools/SplatArt.h"

#include <array>

namespace app {

namespace {

using splatart::Dot;
using splatart::Fling;
using splatart::SplatShape;
using splatart::Tongue;

constexpr uint32_t MUD = 0x8B5A2B;
constexpr uint32_t WET_MUD = 0xB07A48;
constexpr uint32_t DARK_MUD = 0x6B4220;
constexpr double EDGE_WIDTH = 2.5;

constexpr std::array<Tongue, 3> TONGUES_1 = {{{20, 42, 7}, {140, 40, 6}, {250, 44, 7.5}}};
constexpr std::array<Dot, 3> DOTS_1 = {{{80, 40, 4}, {190, 38, 3}, {310, 43, 3.5}}};
constexpr std::array<Tongue, 4> TONGUES_2 = {
    {{-30, 43, 6.5}, {60, 38, 6}, {170, 44, 7}, {260, 40, 5.5}}};
constexpr std::array<Dot, 2> DOTS_2 = {{{110, 38, 3.5}, {215, 41, 2.5}}};
constexpr std::array<Tongue, 2> TONGUES_3 = {{{100, 42, 8}, {300, 40, 6}}};
constexpr std::array<Dot, 4> DOTS_3 = {
    {{10, 40, 4.5}, {45, 44, 2.5}, {200, 39, 4}, {240, 44, 2.5}}};
constexpr std::array<Tongue, 5> TONGUES_4 = {
    {{0, 40, 6}, {72, 42, 6.5}, {144, 38, 5.5}, {216, 43, 6.5}, {288, 39, 6}}};
constexpr std::array<Dot, 2> DOTS_4 = {{{36, 38, 3}, {180, 40, 3}}};
constexpr std::array<Tongue, 2> TONGUES_5 = {{{45, 44, 7}, {225, 43, 7}}};
constexpr std::array<Dot, 5> DOTS_5 = {
    {{135, 36, 5}, {150, 44, 3}, {315, 38, 4.5}, {330, 46, 2.5}, {270, 37, 3}}};

// Indexed by frame - 1. FRAMES sets the size, so a sixth shape needs FRAMES raised along with it.
constexpr std::array<SplatShape, MudSplatFC::FRAMES> SPLATS = {{
    {30, 9, 0.15, 0, TONGUES_1, DOTS_1},
    {28, 7, 0.2, 20, TONGUES_2, DOTS_2},
    {31, 11, 0.12, 5, TONGUES_3, DOTS_3},
    {27, 6, 0.25, 30, TONGUES_4, DOTS_4},
    {30, 8, 0.18, 12, TONGUES_5, DOTS_5},
}};

// A drop lands when progress reaches its delay plus FLIGHT, so the largest delay, 0.15, decides
// when the whole splash has settled.
constexpr std::array<Fling, 7> DROPS = {{
    {15, 46, 4.5, 0},
    {70, 44, 3.5, 0.08},
    {125, 47, 4, 0.03},
    {175, 42, 3, 0.12},
    {230, 48, 4.5, 0.05},
    {285, 44, 3.5, 0.1},
    {330, 45, 3, 0.15},
}};

void drawSplat(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const SplatShape& shape = SPLATS[std::size_t(frame - 1)];
    splatart::addSplat(g, shape, toolart::outlineInk(EDGE_WIDTH));
    splatart::addSplat(g, shape, {MUD});
    // Wet shine on the mud, and a few darker lumps in it.
    const double r = shape.radius;
    // Shine and lumps are placed and sized in shares of r, so they keep their spot on the mud as
    // the radius changes between 27 and 31.
    toolart::fill(g, {WET_MUD},
                  [&] { clippen::ellipse(g, -r * 0.3, -r * 0.35, r * 0.42, r * 0.22, -30); });
    toolart::fill(g, {clippen::WHITE, 0.55},
                  [&] { clippen::ellipse(g, -r * 0.42, -r * 0.42, r * 0.16, r * 0.08, -30); });
    toolart::fill(g, {DARK_MUD}, [&] { g.drawCircle(r * 0.35, r * 0.3, r * 0.12); });
    toolart::fill(g, {DARK_MUD}, [&] { g.drawCircle(r * 0.05, r * 0.5, r * 0.08); });
    toolart::fill(g, {DARK_MUD}, [&] { g.drawCircle(r * 0.5, -r * 0.15, r * 0.07); });
}

void drawSplash(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const double t = toolart::progress(frame, clip.totalFrames());
    // All the outlines come before any mud, so no drop's edge is drawn over its neighbour.
    splatart::addFlings(g, DROPS, t, toolart::outlineInk(EDGE_WIDTH));
    splatart::addFlings(g, DROPS, t, {MUD});
}

} // namespace

MudSplatFC::MudSplatFC() : clips::MovieClip(FRAMES, drawSplat) {
    auto splash = std::make_shared<clips::MovieClip>(SPLASH_FRAMES, drawSplash);
    splash->setName(SPLASH);
    // The name is set before this, since the move leaves the local pointer empty.
    addChild(std::move(splash));
}

} // namespace app
