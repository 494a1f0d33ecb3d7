#include "app/assets/clips/ui/CloseFC.h"

#include "app/assets/clips/ui/CornerButtonLook.h"

#include <array>

namespace app {

namespace {

constexpr double HALF_BAR = 14;
constexpr double A = CloseFC::ARM;
constexpr double B = HALF_BAR;
// A plus of two bars as one outline of twelve corners, before it is turned into a cross.
constexpr std::array<clippen::Vec, 12> PLUS = {{
    {-B, -A},
    {B, -A},
    {B, -B},
    {A, -B},
    {A, B},
    {B, B},
    {B, A},
    {-B, A},
    {-B, B},
    {-A, B},
    {-A, -B},
    {-B, -B},
}};
constexpr double HALF_SQRT2 = 0.70710678118654752;

// Turned by 45 degrees.
clippen::Vec turned(const clippen::Vec& p) {
    return {(p.x - p.y) * HALF_SQRT2, (p.x + p.y) * HALF_SQRT2};
}

void drawCross(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    g.lineStyle(cornerlook::ICON_EDGE, cornerlook::deepColour(frame));
    g.beginFill(clippen::WHITE);
    const clippen::Vec first = turned(PLUS[0]);
    g.moveTo(first.x, first.y);
    for (std::size_t i = 1; i < PLUS.size(); ++i) {
        const clippen::Vec p = turned(PLUS[i]);
        g.lineTo(p.x, p.y);
    }
    g.lineTo(first.x, first.y);
    g.endFill();
    g.lineStyle();
}

} // namespace

CloseFC::CloseFC() : clips::MovieClip(TOTAL_FRAMES, drawCross) {}

} // namespace app
