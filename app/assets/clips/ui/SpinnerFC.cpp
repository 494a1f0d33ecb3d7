#include "app/assets/clips/ui/SpinnerFC.h"

#include "app/assets/clips/ClipPen.h"

#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr double HEAD_RADIUS = 17;
constexpr double RING_RADIUS = SpinnerFC::DIAMETER / 2 - HEAD_RADIUS - 2;
// The dots of the tail follow the head anticlockwise, since the wheel turns clockwise.
constexpr double DOT_STEP_DEGREES = 33;
constexpr std::array<uint32_t, 5> COLOURS = {clippen::MOSSA_DEEP_PINK, clippen::ORANGE,
                                             clippen::YELLOW, clippen::GREEN,
                                             clippen::TIBBET_DEEP_BLUE};

void drawWheel(clips::MovieClip& clip, int) {
    auto& g = clip.graphics();
    // The tail first, so the head lies over its neighbour.
    for (int i = SpinnerFC::DOTS - 1; i >= 0; --i) {
        const double behind = double(i) / SpinnerFC::DOTS;
        const double angle = (-90 - DOT_STEP_DEGREES * i) * std::numbers::pi / 180;
        const double radius = HEAD_RADIUS * (1 - 0.62 * behind);
        const double alpha = 1 - 0.75 * behind;
        g.lineStyle(3, clippen::EDGE, alpha);
        g.beginFill(COLOURS[std::size_t(i) % COLOURS.size()], alpha);
        g.drawCircle(RING_RADIUS * std::cos(angle), RING_RADIUS * std::sin(angle), radius);
        g.endFill();
    }
    g.lineStyle();
}

} // namespace

SpinnerFC::SpinnerFC() : clips::MovieClip(1, drawWheel) {}

} // namespace app
