#include "app/assets/clips/Splash01FC.h"

#include "app/assets/clips/ClipTiming.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace app {

namespace {

using cliptime::easeOut;
using cliptime::progress;

// A droplet flies along its angle from the centre, growing as it goes; it leaves the tongue
// only once the animation is `delay` of the way through.
struct Droplet {
    double angleDegrees;
    double distance;
    double radius;
    double delay;
};

// One arm of the splash, pointing along +x in the arm's own coordinates.
struct Arm {
    double blobRadius;  // its share of the central splat
    double tongueStart; // tongue length on the first and the last frame
    double tongueEnd;
    double tongueWidth; // half width at the base
    std::vector<Droplet> droplets;
};

void drawTongue(native::Graphics& g, double length, double halfWidth) {
    const double tip = halfWidth * 0.55;
    g.moveTo(0, -halfWidth);
    g.curveTo(length * 0.55, -halfWidth * 0.8, length, -tip);
    g.curveTo(length + tip * 1.4, 0, length, tip);
    g.curveTo(length * 0.55, halfWidth * 0.8, 0, halfWidth);
    g.curveTo(-halfWidth * 1.3, 0, 0, -halfWidth);
}

// Each shape is a fill of its own: overlapping shapes in one fill would cut holes.
void drawArm(const Arm& arm, clips::MovieClip& clip, int frame) {
    const double t = progress(frame, clip.totalFrames());
    const double grown = easeOut(t);
    auto& g = clip.graphics();
    g.beginFill(Splash01FC::COLOUR, 1);
    g.drawCircle(0, 0, arm.blobRadius * (0.6 + 0.4 * grown));
    g.endFill();
    g.beginFill(Splash01FC::COLOUR, 1);
    drawTongue(g, arm.tongueStart + (arm.tongueEnd - arm.tongueStart) * grown, arm.tongueWidth);
    g.endFill();
    for (const auto& d : arm.droplets) {
        const double flight = easeOut(std::clamp((t - d.delay) / (1 - d.delay), 0.0, 1.0));
        // Until it leaves, the droplet sits at the tongue's tip.
        const double along = arm.tongueStart + (d.distance - arm.tongueStart) * flight;
        const double angle = d.angleDegrees * flight * std::numbers::pi / 180;
        g.beginFill(Splash01FC::COLOUR, 1);
        g.drawCircle(along * std::cos(angle), along * std::sin(angle),
                     d.radius * (0.45 + 0.55 * flight));
        g.endFill();
    }
}

const std::array<Arm, 4>& arms() {
    static const std::array<Arm, 4> table = {{
        {12, 10, 26, 7, {{0, 38, 4.5, 0.1}, {18, 30, 3, 0.25}, {-14, 44, 2.2, 0.35}}},
        {11, 8, 20, 6, {{0, 32, 4, 0.1}, {-20, 26, 2.5, 0.3}}},
        {11.5, 9, 22, 6.5, {{0, 35, 3.5, 0.15}, {22, 40, 2, 0.3}, {-10, 24, 2.8, 0.2}}},
        {10, 6, 16, 5, {{0, 28, 3, 0.1}, {15, 34, 2, 0.35}}},
    }};
    return table;
}

// Where the arms point when nobody turns them: a splash all round.
constexpr std::array<double, 4> REST_ROTATIONS = {0, 100, 190, 275};

} // namespace

Splash01FC::Splash01FC() : clips::MovieClip(1) {
    for (std::size_t i = 0; i < PART_NAMES.size(); ++i) {
        const Arm& arm = arms()[i];
        auto part = std::make_shared<clips::MovieClip>(
            PART_FRAMES[i],
            [&arm](clips::MovieClip& clip, int frame) { drawArm(arm, clip, frame); });
        part->setName(PART_NAMES[i]);
        part->setRotation(REST_ROTATIONS[i]);
        addChild(std::move(part));
    }
}

} // namespace app
