#include "app/assets/clips/tools/BubbleArt.h"

#include "app/assets/clips/tools/ToolArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::bubbleart {

namespace {

using toolart::Ink;

constexpr double WOBBLE = 0.09;
constexpr int RING_PIECES = 7;
constexpr int DROPLETS = 10;

struct Ball {
    double cx;
    double cy;
    double rx;
    double ry;
};

// The whole film of one bubble, squashed to rx by ry.
void addFilm(native::Graphics& g, const BubbleLook& look, const Ball& b) {
    const double r = std::min(b.rx, b.ry);
    toolart::fill(g, {look.film, 0.3}, [&] { clippen::ellipse(g, b.cx, b.cy, b.rx, b.ry); });
    // A soft glow inside the rim, then the rainbow bands, then the rim itself.
    toolart::stroke(g, {clippen::mix(look.sheen[2], clippen::WHITE, 0.2), 0.2}, r * 0.2,
                    [&] { clippen::ellipse(g, b.cx, b.cy, b.rx * 0.88, b.ry * 0.88); });
    const double turn = look.sheenTurnDegrees;
    for (std::size_t i = 0; i < look.sheen.size(); ++i) {
        const double from = turn + 190 + 50.0 * double(i);
        toolart::stroke(g, {look.sheen[i], 0.7}, r * 0.09, [&] {
            toolart::ellipseArc(g, b.cx, b.cy, b.rx * 0.92, b.ry * 0.92, from, from + 48);
        });
        const double opposite = turn + 20 + 35.0 * double(i);
        toolart::stroke(g, {look.sheen[look.sheen.size() - 1 - i], 0.45}, r * 0.06, [&] {
            toolart::ellipseArc(g, b.cx, b.cy, b.rx * 0.93, b.ry * 0.93, opposite, opposite + 34);
        });
    }
    toolart::stroke(g, {clippen::mix(look.sheen[2], clippen::EDGE, 0.5), 0.7},
                    std::max(2.0, r * 0.05), [&] { clippen::ellipse(g, b.cx, b.cy, b.rx, b.ry); });
    // The window's reflection on the upper left, a dot of light and a glint on the lower right.
    auto window = [&] {
        clippen::ellipse(g, b.cx - b.rx * 0.42, b.cy - b.ry * 0.45, r * 0.27, r * 0.13, -45);
    };
    toolart::fill(g, {clippen::mix(look.sheen[2], clippen::WHITE, 0.4), 0.35, 1.2}, window);
    toolart::fill(g, {clippen::WHITE, 0.95}, window);
    toolart::fill(g, {clippen::WHITE, 0.9},
                  [&] { g.drawCircle(b.cx - b.rx * 0.66, b.cy - b.ry * 0.12, r * 0.065); });
    toolart::stroke(g, {clippen::WHITE, 0.6}, r * 0.05,
                    [&] { toolart::ellipseArc(g, b.cx, b.cy, b.rx * 0.76, b.ry * 0.76, 25, 65); });
}

// The film torn into pieces flying apart, `spread` 0 where it burst to 1 fully gone.
void addBrokenRing(native::Graphics& g, const BubbleLook& look, const Ball& b, double spread) {
    const double r = std::min(b.rx, b.ry);
    const double grow = 1 + 0.12 * spread;
    for (int i = 0; i < RING_PIECES; ++i) {
        const double from = look.sheenTurnDegrees + 360.0 * i / RING_PIECES + 8;
        const double length = 30 * (1 - 0.6 * spread);
        toolart::stroke(g, {look.sheen[std::size_t(i) % look.sheen.size()], 0.7 * (1 - spread)},
                        r * 0.06 * (1 - 0.5 * spread), [&] {
                            toolart::ellipseArc(g, b.cx, b.cy, b.rx * grow, b.ry * grow, from,
                                                from + length);
                        });
    }
}

// Droplets thrown off the rim where it tore: `flight` 0 at the burst, 1 when they are gone.
void addDroplets(native::Graphics& g, const BubbleLook& look, const Ball& b, double flight) {
    const double r = std::min(b.rx, b.ry);
    for (int i = 0; i < DROPLETS; ++i) {
        const double angle =
            (look.sheenTurnDegrees + 360.0 * (i + 0.5) / DROPLETS) * std::numbers::pi / 180;
        const double reach = 1.04 + (0.18 + 0.08 * (i % 3)) * toolart::easeOut(flight);
        const double size = r * (0.055 - 0.015 * (i % 2)) * (1 - 0.55 * flight);
        const Ink ink{look.sheen[std::size_t(i) % look.sheen.size()], 0.75 * (1 - 0.6 * flight)};
        toolart::fill(g, ink, [&] {
            g.drawCircle(b.cx + b.rx * reach * std::cos(angle),
                         b.cy + b.ry * reach * std::sin(angle), size);
        });
    }
}

// A mist of tiny specks left where the film was, drifting down a little.
void addSpecks(native::Graphics& g, const BubbleLook& look, const Ball& b, double drift) {
    struct Speck {
        double angleDegrees;
        double distance;
        double size;
    };
    constexpr std::array<Speck, 5> SPECKS = {
        {{-60, 0.55, 1.0}, {20, 0.35, 0.8}, {110, 0.6, 1.1}, {190, 0.45, 0.9}, {250, 0.7, 0.8}}};
    const double r = std::min(b.rx, b.ry);
    for (std::size_t i = 0; i < SPECKS.size(); ++i) {
        const Speck& s = SPECKS[i];
        const double angle = s.angleDegrees * std::numbers::pi / 180;
        const double x = b.cx + r * s.distance * std::cos(angle);
        const double y = b.cy + r * s.distance * std::sin(angle) + r * 0.12 * drift;
        toolart::fill(g, {look.sheen[i % look.sheen.size()], 0.7},
                      [&] { g.drawCircle(x, y, std::max(1.2, r * 0.03 * s.size)); });
    }
}

std::array<Ball, 2> balls(const BubbleLook& look, double squashX) {
    const double r = look.radius;
    const double twin = r * 0.4;
    return {{{0, 0, r * (1 + squashX), r * (1 - squashX)},
             {r * 0.8, r * 0.72, twin * (1 - squashX), twin * (1 + squashX)}}};
}

} // namespace

void drawBubble(const BubbleLook& look, clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const int count = look.hasTwin ? 2 : 1;
    const int last = clip.totalFrames();
    // Frames 2 and 3 wobble; MIN_FRAMES leaves at least one frame between the burst and the last.
    const int burst = 4;
    double squash = 0;
    if (frame == 2) {
        squash = WOBBLE;
    } else if (frame == 3) {
        squash = -WOBBLE * 0.7;
    }
    const auto shapes = balls(look, squash);
    for (int i = 0; i < count; ++i) {
        const Ball& b = shapes[std::size_t(i)];
        if (frame < burst) {
            addFilm(g, look, b);
            continue;
        }
        if (frame == last) {
            addSpecks(g, look, b, 1);
            continue;
        }
        // From the burst to the frame before the last.
        const double flight = double(frame - burst) / double(last - 1 - burst);
        addBrokenRing(g, look, b, flight);
        addDroplets(g, look, b, flight);
        addSpecks(g, look, b, flight);
    }
}

} // namespace app::bubbleart
