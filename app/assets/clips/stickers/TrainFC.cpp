/*
 * Draws a train that stands at rest on frame 1, starts again from START_OFFSET on frame 2, eases
 * back to its resting place by STOP and toots one frame later. The constructor hands drawFrame to
 * the clip, and each picture is worked out from the frame number alone, with nothing remembered
 * between frames. The train's offset on a frame drives the rest: the bob and the turn of the
 * wheels come from the distance travelled, and smoke starts from where the funnel was when the
 * puff was born.
 */
#include "app/assets/clips/stickers/TrainFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/characters/CharacterPen.h"
#include "app/assets/clips/stickers/TibbetStickerKit.h"

#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using namespace tibbetsticker;

constexpr int TOOT = TrainFC::TOOT_FRAME;
// The train arrives one frame before it toots.
constexpr int STOP = TOOT - 1;

constexpr uint32_t SLEEPER = 0x9A6B3F;
constexpr uint32_t RAIL = 0x7D8694;
constexpr uint32_t CHASSIS = 0x2E3A4A;
constexpr uint32_t FUNNEL = 0x444A5A;
constexpr uint32_t GLASS = 0xDFF4FB;

constexpr double RAIL_Y = 68;
constexpr double TRACK_HALF = 152;
// Funnel and whistle places are measured from the train's own origin. The engine drawing and the
// smoke or steam share them, so moving one here keeps its puffs coming out of it.
constexpr double FUNNEL_X = 129;
constexpr double FUNNEL_TOP = -54;
constexpr double WHISTLE_X = 80;
constexpr double WHISTLE_TOP = -30;
// A puff of smoke leaves the funnel every few frames while the train moves, and fades as it rises.
constexpr int PUFF_EVERY = 4;
constexpr int PUFF_LIFE = 14;

// How far the train is from its resting place. Frame 1 is a special case, or the clip would open
// with the train at START_OFFSET instead of at rest.
double offsetAt(int frame) {
    if (frame <= 1) {
        return 0;
    }
    return TrainFC::START_OFFSET * (1 - easeOut(span(frame, 2, STOP)));
}

// The train bobs on its springs once a chug while it moves.
double bobAt(int frame) {
    // One hop per 24 units travelled: after 12 units the sine is 1 and the train is 2.5 units up,
    // after 24 it is down again.
    const double travelled = offsetAt(frame) - TrainFC::START_OFFSET;
    return frame <= 1 || frame >= STOP
               ? 0
               : -2.5 * std::abs(std::sin(std::numbers::pi * travelled / 24));
}

void drawRails(native::Graphics& g, double from, double to, double alpha) {
    // Only a sleeper's left end is tested against the end of the track. From -152 to 152 they
    // start at -144 and then every 28 units up to 136, where the last one ends at 152.
    for (double x = from + 8; x < to; x += 28) {
        g.lineStyle(EDGE_WIDTH, clippen::EDGE, alpha);
        g.beginFill(SLEEPER, alpha);
        g.drawRect(x, RAIL_Y + 2, 16, 9);
        g.endFill();
    }
    // The wide dark line must go first: the rail's narrower line over it leaves 2.5 units of edge
    // showing on either side.
    for (const auto& [width, colour] : {std::pair{9.0, clippen::EDGE}, std::pair{4.0, RAIL}}) {
        stroke(g, width, colour, alpha);
        g.moveTo(from, RAIL_Y + 3);
        g.lineTo(to, RAIL_Y + 3);
    }
}

// The track the train stands on, and while it comes in the track it comes along, which fades
// away behind it so the standing train keeps a short track of its own.
void drawTrack(native::Graphics& g, int frame) {
    const double behind = frame <= 1 ? 0 : 1 - easeIn(span(frame, 2, STOP));
    if (behind > 0) {
        // Reaches 160 units behind the train's starting offset, just past the carriage roof's end
        // at 156, and stops where the lasting track begins so the two don't overlap.
        drawRails(g, -TRACK_HALF + TrainFC::START_OFFSET - 8, -TRACK_HALF, behind);
    }
    drawRails(g, -TRACK_HALF, TRACK_HALF, 1);
}

void drawWheel(native::Graphics& g, double x, double radius, double turn) {
    // The centre is set from the radius, so a wheel of any size stands on the rail.
    const double y = RAIL_Y - radius;
    edged(g, clippen::RED);
    g.drawCircle(x, y, radius);
    g.endFill();
    stroke(g, 3);
    for (int i = 0; i < 3; ++i) {
        const double a = turn + std::numbers::pi * i / 3;
        g.moveTo(x - radius * 0.8 * std::cos(a), y - radius * 0.8 * std::sin(a));
        g.lineTo(x + radius * 0.8 * std::cos(a), y + radius * 0.8 * std::sin(a));
    }
    edged(g, clippen::YELLOW);
    g.drawCircle(x, y, radius * 0.28);
    g.endFill();
}

void drawCarriage(native::Graphics& g, double x, double y) {
    // The coupling goes first, so that the carriage body covers its left end and the engine, drawn
    // later, its right end.
    edged(g, CHASSIS);
    g.drawRect(x - 24, y + 28, 38, 8);
    g.endFill();
    edged(g, clippen::YELLOW);
    clippen::roundRect(g, x - 150, y - 34, 130, 74, 10);
    g.endFill();
    edged(g, clippen::TIBBET_DEEP_BLUE);
    clippen::roundRect(g, x - 156, y - 46, 142, 16, 8);
    g.endFill();
    for (const double left : {-138.0, -82.0}) {
        edged(g, GLASS);
        clippen::roundRect(g, x + left, y - 22, 44, 30, 8);
        g.endFill();
    }
    edged(g, clippen::TIBBET_BLUE);
    g.drawRect(x - 150, y + 16, 130, 9);
    g.endFill();
}

// Tibbet peeks from the cab window.
void drawDriver(native::Graphics& g, double x, double y) {
    constexpr double HEAD = 28;
    constexpr double DRIVER_EDGE = 2.5;
    // Nothing clips the head to the window; it simply lies over the glass, with a thinner edge
    // than the train's because it is small.
    CharacterPen(g, CharacterInk::Colour, DRIVER_EDGE).drawHead(Character::Tibbet, x, y, HEAD);
}

void drawEngine(native::Graphics& g, double x, double y) {
    edged(g, CHASSIS);
    g.drawRect(x + 4, y + 36, 148, 10);
    g.endFill();
    edged(g, clippen::RED);
    // The top corner moves with the bob but the lower two hang from RAIL_Y, so the foot stays 4
    // units above the rail.
    clippen::polygon(g, {{x + 146, y + 38}, {x + 166, RAIL_Y - 4}, {x + 146, RAIL_Y - 4}});
    g.endFill();
    edged(g, clippen::TIBBET_BLUE);
    clippen::roundRect(g, x + 64, y - 14, 86, 56, 24);
    g.endFill();
    for (const double band : {92.0, 120.0}) {
        edged(g, clippen::YELLOW);
        g.drawRect(x + band, y - 13, 7, 54);
        g.endFill();
    }
    edged(g, clippen::YELLOW);
    g.drawRect(x + WHISTLE_X - 4, y + WHISTLE_TOP, 8, 16);
    g.endFill();
    edged(g, FUNNEL);
    clippen::polygon(g, {{x + FUNNEL_X - 9, y - 14},
                         {x + FUNNEL_X - 7, y - 40},
                         {x + FUNNEL_X - 17, y + FUNNEL_TOP},
                         {x + FUNNEL_X + 17, y + FUNNEL_TOP},
                         {x + FUNNEL_X + 7, y - 40},
                         {x + FUNNEL_X + 9, y - 14}});
    g.endFill();
    edged(g, clippen::RED);
    g.drawRect(x + FUNNEL_X - 18, y + FUNNEL_TOP - 6, 36, 8);
    g.endFill();
    edged(g, clippen::YELLOW);
    clippen::ellipse(g, x + 106, y - 14, 11, 9);
    g.endFill();
    edged(g, clippen::YELLOW);
    g.drawCircle(x + 152, y + 6, 7);
    g.endFill();
    // The cab comes after the boiler to cover its rounded back end, which reaches 6 units into it.
    edged(g, clippen::TIBBET_BLUE);
    clippen::roundRect(g, x + 8, y - 56, 62, 100, 8);
    g.endFill();
    edged(g, clippen::TIBBET_DEEP_BLUE);
    clippen::roundRect(g, x + 2, y - 68, 74, 14, 6);
    g.endFill();
    edged(g, GLASS);
    clippen::roundRect(g, x + 19, y - 46, 40, 34, 8);
    g.endFill();
    drawDriver(g, x + 39, y - 26);
    flat(g, clippen::WHITE, 0.35);
    g.drawRect(x + 15, y - 4, 6, 40);
    g.endFill();
}

// A soft puff: white with a faint edge, both fading together.
void drawPuff(native::Graphics& g, double x, double y, double radius, double alpha, double turn) {
    g.lineStyle(EDGE_WIDTH * 0.75, clippen::EDGE, alpha * 0.6);
    g.beginFill(clippen::WHITE, alpha);
    clippen::blob(g, x, y, radius, 5, 0.18, turn);
    g.endFill();
}

void drawSmoke(native::Graphics& g, int frame) {
    // Births fall on frames 2, 6, 10 and so on before STOP. With a life of 14 frames up to four
    // puffs show at once, and the last can drift on after the train has stopped.
    for (int born = 2; born < STOP; born += PUFF_EVERY) {
        const int age = frame - born;
        if (age < 0 || age >= PUFF_LIFE) {
            continue;
        }
        const double a = double(age) / PUFF_LIFE;
        // Uses the offset at birth, not the present one, so the train pulls away from its smoke.
        // At age 7 a puff has drifted 13 units back, its radius is 17 and its alpha 0.75.
        const double x = offsetAt(born) + FUNNEL_X - 26 * a;
        const double y = FUNNEL_TOP - 10 - 70 * easeOut(a);
        drawPuff(g, x, y, 9 + 16 * a, 1 - a * a, born * 40);
    }
}

// The toot: a jet of steam from the whistle with lines of sound round it, then a cloud that
// stays above the train.
void drawToot(native::Graphics& g, int frame) {
    if (frame < TOOT) {
        return;
    }
    const double lines = span(frame, TOOT, TOOT + 8);
    if (lines < 1) {
        stroke(g, 5, clippen::EDGE, 1 - lines);
        // The angles leave a gap straight up, at -90, for the steam.
        for (const double degrees : {-150.0, -120.0, -60.0, -30.0}) {
            const clippen::Vec from =
                towards(WHISTLE_X, WHISTLE_TOP - 24, degrees, 30 + 14 * lines);
            const clippen::Vec to = towards(WHISTLE_X, WHISTLE_TOP - 24, degrees, 44 + 18 * lines);
            g.moveTo(from.x, from.y);
            g.lineTo(to.x, to.y);
        }
    }
    const double grown = easeOut(span(frame, TOOT, TOOT + 10));
    const double y = WHISTLE_TOP - 14 - 60 * grown;
    // No train offset is added here, as the train is already at rest when it toots. The alpha
    // stays at 0.95, which keeps the cloud in the picture to the end.
    drawPuff(g, WHISTLE_X - 16 * grown, y + 6, 10 + 14 * grown, 0.95, 10);
    drawPuff(g, WHISTLE_X + 18 * grown, y - 4, 9 + 17 * grown, 0.95, 50);
    drawPuff(g, WHISTLE_X + 2, y - 18 * grown, 8 + 12 * grown, 0.95, 80);
}

void drawFrame(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const double x = offsetAt(frame);
    const double y = bobAt(frame);
    const double turn = (x - TrainFC::START_OFFSET) / 16;
    drawTrack(g, frame);
    drawSmoke(g, frame);
    drawCarriage(g, x, y);
    drawEngine(g, x, y);
    // Wheels are drawn over the bodies and get no bob, so they keep to the rail while the train
    // hops above them.
    for (const auto& [wheelX, radius] :
         {std::pair{-122.0, 17.0}, std::pair{-48.0, 17.0}, std::pair{38.0, 25.0},
          std::pair{96.0, 16.0}, std::pair{126.0, 16.0}}) {
        // Scaling by 17 / radius gives every rim the same travel: the wheel of radius 25 turns
        // 0.68 times as far as one of 17.
        drawWheel(g, x + wheelX, radius, turn * 17 / radius);
    }
    drawToot(g, frame);
}

} // namespace

TrainFC::TrainFC() : clips::MovieClip(TOTAL_FRAMES, drawFrame) {}

} // namespace app
