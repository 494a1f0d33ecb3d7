#include "app/assets/clips/tools/StarsFC.h"

#include "app/assets/clips/tools/ToolArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using toolart::Ink;

constexpr double EDGE_WIDTH = 2.5;
constexpr uint32_t GOLD = 0xFFC928;
constexpr uint32_t LIGHT_GOLD = 0xFFE98A;

// Each star shape is drawn through an ink at a scale, so the same outline gives the edge, the
// gold and the lighter shine inside it.
void addStarShape(native::Graphics& g, int shape, const Ink& ink, double scale, double dx,
                  double dy) {
    const double r = StarsFC::STAR_SIZE / 2 * scale;
    switch (shape) {
    case 1:
        toolart::fill(g, ink, [&] { clippen::star(g, dx, dy, r, r * 0.45, 5); });
        break;
    case 2:
        // The blob's first dip sits at its turn: half a bump before straight up.
        toolart::fill(g, ink, [&] { clippen::blob(g, dx, dy, r, 5, 0.5, -90 - 36); });
        break;
    case 3:
        toolart::fill(g, ink, [&] { toolart::sparkle(g, dx, dy, r); });
        break;
    case 4:
        toolart::fill(g, ink, [&] { clippen::star(g, dx, dy, r * 0.97, r * 0.55, 6); });
        break;
    default:
        toolart::fill(g, ink, [&] { clippen::star(g, dx, dy, r, r * 0.52, 5); });
        break;
    }
}

void drawStar(clips::MovieClip& clip, int shape) {
    auto& g = clip.graphics();
    addStarShape(g, shape, toolart::outlineInk(EDGE_WIDTH), 1, 0, 0);
    addStarShape(g, shape, {GOLD}, 1, 0, 0);
    addStarShape(g, shape, {LIGHT_GOLD}, 0.55, -3, -3);
    if (shape == 5) {
        toolart::fill(g, toolart::outlineInk(EDGE_WIDTH), [&] { clippen::heart(g, 0, 1, 24); });
        toolart::fill(g, {clippen::MOSSA_DEEP_PINK}, [&] { clippen::heart(g, 0, 1, 24); });
        toolart::fill(g, {clippen::WHITE, 0.8}, [&] { clippen::ellipse(g, -5, -3, 3, 2, -35); });
    }
    // A glint of light on the upper left.
    toolart::fill(g, {clippen::WHITE, 0.9}, [&] { clippen::ellipse(g, -9, -10, 4.5, 2.6, -40); });
}

// A sparkle bursting out: it leaves from behind the star at `delay` of the way through and
// flies out along its angle, growing and then fading.
struct Spark {
    double angleDegrees;
    double distance;
    double radius;
    double delay;
    bool isRound; // a dot rather than a four-pointed twinkle
};

// Where the sparks leave from, hidden behind the star.
constexpr double SPARK_START = 24;

constexpr std::array<Spark, 10> SPARKS = {{
    {-80, 64, 11, 0, false},
    {-20, 58, 4.5, 0.1, true},
    {25, 68, 9.5, 0.05, false},
    {75, 54, 4, 0.15, true},
    {118, 66, 11, 0, false},
    {160, 56, 4.5, 0.12, true},
    {200, 68, 9, 0.06, false},
    {245, 60, 3.5, 0.18, true},
    {-125, 54, 8, 0.1, false},
    {-50, 44, 3.5, 0.22, true},
}};

void drawSparks(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const double t = toolart::progress(frame, clip.totalFrames());
    for (const Spark& spark : SPARKS) {
        const double flight = std::clamp((t - spark.delay) / (0.75 - spark.delay), 0.0, 1.0);
        const double out = toolart::easeOut(flight);
        const double distance = SPARK_START + (spark.distance - SPARK_START) * out;
        const double a = spark.angleDegrees * std::numbers::pi / 180;
        const double x = distance * std::cos(a);
        const double y = distance * std::sin(a);
        // Grows as it leaves, then shrinks and fades to a faint twinkle once it is out.
        const double grow = 0.5 + 0.5 * out;
        const double shrink = t > 0.7 ? 1 - 0.5 * (t - 0.7) / 0.3 : 1;
        const double size = spark.radius * grow * shrink;
        const double alpha = t > 0.5 ? 1 - 0.65 * (t - 0.5) / 0.5 : 1;
        const Ink ink{StarsFC::SPARK_COLOUR, alpha};
        if (spark.isRound) {
            toolart::fill(g, ink, [&] { g.drawCircle(x, y, size); });
        } else {
            toolart::fill(g, ink,
                          [&] { toolart::sparkle(g, x, y, size, spark.angleDegrees * 0.25); });
        }
    }
}

} // namespace

StarsFC::StarsFC() : clips::MovieClip(FRAMES) {
    auto sparks = std::make_shared<clips::MovieClip>(SPARK_FRAMES, drawSparks);
    sparks->setName(SPARKS);
    addChild(std::move(sparks));
    auto stars = std::make_shared<clips::MovieClip>(STAR_SHAPES, drawStar);
    stars->setName(STARS);
    addChild(std::move(stars));
}

} // namespace app
