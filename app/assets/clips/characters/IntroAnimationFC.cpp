#include "app/assets/clips/characters/IntroAnimationFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/ClipTiming.h"
#include "app/assets/clips/characters/CharacterPen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace app {

namespace {

using cliptime::span;

constexpr double EDGE_WIDTH = 5;

// The frames of the action, in order.
constexpr int DROPS_START = 1;
constexpr int BURST_END = IntroAnimationFC::SPLATS_FRAME + 6;
constexpr int DROPLETS_END = IntroAnimationFC::SPLATS_FRAME + 9;
constexpr int RAINBOW_START = 20;
constexpr int RAINBOW_END = 44;
constexpr int TIBBET_POP = 30;
constexpr int TIBBET_LANDS = 44;
constexpr int TIBBET_WAVES = 52;
constexpr int MOSSA_SETS_OFF = 40;
constexpr int MOSSA_HOP_FRAMES = 8;
constexpr int MOSSA_HOPS = 8;
constexpr int MOSSA_WAVES = IntroAnimationFC::MOSSA_ARRIVAL_FRAME + 6;
constexpr int MOSSA_LOOKS_BACK = 136;
constexpr int TALK_END = 160;
constexpr int CHEER_JUMP = 162;
constexpr int CHEER_LANDS = 174;
constexpr int CHEER_ARMS_UP = 156;

constexpr double TIBBET_SIZE = 400;
constexpr double MOSSA_SIZE = 370;
// Mossa's ground point before it sets off: far enough right that no part shows on screen.
constexpr double MOSSA_START_X = 240;

struct Droplet {
    double angleDegrees;
    double distance; // from the splat's centre, in radii
    double radius;   // in radii
};

// A tongue of paint thrown out of a splat's rim: its direction, how far beyond the rim it
// reaches and how wide it is, in degrees, all relative to the splat's radius.
struct Tongue {
    double angleDegrees;
    double reach;
    double width;
};

// A splat of paint: a drop flies in from `fromX, fromY` and bursts at (x, y) into a round body
// with tongues, and droplets that fly off past the tongues.
struct Splat {
    uint32_t colour;
    double x, y, radius;
    std::array<Tongue, 6> tongues;
    double fromX, fromY;
    std::array<Droplet, 4> droplets;
};

constexpr std::array<Splat, 3> SPLATS = {{
    {clippen::MOSSA_DEEP_PINK,
     -330,
     -250,
     190,
     {{{10, 0.5, 8}, {62, 0.22, 9}, {128, 0.6, 8}, {172, 0.3, 9}, {238, 0.45, 8}, {300, 0.28, 10}}},
     -1300,
     420,
     {{{128, 1.85, 0.1}, {10, 1.72, 0.09}, {238, 1.68, 0.11}, {200, 1.4, 0.07}}}},
    {clippen::TIBBET_BLUE,
     335,
     -230,
     180,
     {{{-8, 0.55, 8}, {48, 0.3, 9}, {105, 0.25, 10}, {170, 0.45, 8}, {232, 0.3, 9}, {290, 0.6, 8}}},
     1300,
     380,
     {{{-8, 1.82, 0.1}, {290, 1.9, 0.11}, {170, 1.7, 0.09}, {75, 1.42, 0.07}}}},
    {clippen::YELLOW,
     0,
     -385,
     145,
     {{{-100, 0.28, 9},
       {-40, 0.5, 8},
       {22, 0.3, 10},
       {95, 0.22, 11},
       {150, 0.35, 9},
       {-158, 0.5, 8}}},
     0,
     -1100,
     {{{-40, 1.75, 0.1}, {-158, 1.75, 0.1}, {-70, 1.4, 0.07}, {150, 1.62, 0.08}}}},
}};

constexpr std::array<uint32_t, 5> RAINBOW = {clippen::RED, clippen::ORANGE, clippen::YELLOW,
                                             clippen::GREEN, clippen::TIBBET_BLUE};
constexpr double RAINBOW_X = 0;
constexpr double RAINBOW_Y = 300;
constexpr double RAINBOW_OUTER = 820;
constexpr double RAINBOW_BAND = 44;

struct Sparkle {
    double x, y, size;
    int phase;
};

constexpr std::array<Sparkle, 6> SPARKLES = {{
    {-640, -420, 56, 0},
    {650, -400, 50, 9},
    {-160, -575, 40, 5},
    {130, -120, 40, 14},
    {-560, -60, 40, 3},
    {520, -550, 40, 11},
}};

void edged(native::Graphics& g, uint32_t rgb) {
    g.lineStyle(EDGE_WIDTH, clippen::EDGE);
    g.beginFill(rgb);
}

void flat(native::Graphics& g, uint32_t rgb) {
    g.lineStyle();
    g.beginFill(rgb);
}

// Before the burst, a drop of the splat's paint flies in, stretched along its way.
void drawDrop(native::Graphics& g, const Splat& s, int frame) {
    const double t = cliptime::easeIn(span(frame, DROPS_START, IntroAnimationFC::SPLATS_FRAME));
    const double x = cliptime::lerp(s.fromX, s.x, t);
    const double y = cliptime::lerp(s.fromY, s.y, t);
    const double heading = std::atan2(s.y - s.fromY, s.x - s.fromX) * 180 / std::numbers::pi;
    edged(g, s.colour);
    clippen::ellipse(g, x, y, s.radius * (0.35 + 0.25 * t), s.radius * 0.22, heading);
    g.endFill();
}

// The rim in polar form: a slightly wavy circle with a bump for each tongue, sampled and
// joined smoothly through the middles between samples.
void splatRim(native::Graphics& g, const Splat& s, double r) {
    constexpr int SAMPLES = 48;
    auto rim = [&](int i) {
        const double degrees = 360.0 * double(i % SAMPLES) / SAMPLES;
        double reach = 0.9 + 0.05 * std::sin(cliptime::radians(3 * degrees)) +
                       0.03 * std::sin(cliptime::radians(7 * degrees));
        for (const Tongue& t : s.tongues) {
            const double off = std::remainder(degrees - t.angleDegrees, 360.0) / t.width;
            reach += t.reach * std::exp(-off * off);
        }
        const double a = cliptime::radians(degrees);
        return clippen::Vec{s.x + r * reach * std::cos(a), s.y + r * reach * std::sin(a)};
    };
    auto between = [&](int i) {
        const clippen::Vec a = rim(i);
        const clippen::Vec b = rim(i + 1);
        return clippen::Vec{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    const clippen::Vec start = between(SAMPLES - 1);
    g.moveTo(start.x, start.y);
    for (int i = 0; i < SAMPLES; ++i) {
        const clippen::Vec sample = rim(i);
        const clippen::Vec next = between(i);
        g.curveTo(sample.x, sample.y, next.x, next.y);
    }
}

void drawSplat(native::Graphics& g, const Splat& s, int frame) {
    const double pop = cliptime::backOut(span(frame, IntroAnimationFC::SPLATS_FRAME, BURST_END));
    // While the invitation is spoken the paint breathes a little.
    const double breath = frame >= IntroAnimationFC::VOICE_FRAME
                              ? 0.03 * cliptime::swing(frame, IntroAnimationFC::VOICE_FRAME, 24)
                              : 0;
    const double r = s.radius * cliptime::lerp(0.3, 1, pop) * (1 + breath);
    const double fly = cliptime::easeOut(span(frame, IntroAnimationFC::SPLATS_FRAME, DROPLETS_END));
    for (const Droplet& d : s.droplets) {
        const double a = cliptime::radians(d.angleDegrees);
        const double distance = s.radius * cliptime::lerp(0.4, d.distance, fly);
        edged(g, s.colour);
        g.drawCircle(s.x + distance * std::cos(a), s.y + distance * std::sin(a),
                     s.radius * d.radius * (0.5 + 0.5 * fly));
        g.endFill();
    }
    edged(g, s.colour);
    splatRim(g, s, r);
    g.endFill();
    // A gloss on the wet paint.
    flat(g, clippen::mix(s.colour, clippen::WHITE, 0.5));
    clippen::ellipse(g, s.x - r * 0.35, s.y - r * 0.4, r * 0.22, r * 0.12, -30);
    g.endFill();
}

// The rainbow is swept on like a brush stroke, left to right, over the splats' frames.
void drawRainbow(native::Graphics& g, int frame) {
    const double sweep = 180 * cliptime::easeInOut(span(frame, RAINBOW_START, RAINBOW_END));
    if (sweep <= 0) {
        return;
    }
    for (std::size_t i = 0; i < RAINBOW.size(); ++i) {
        g.lineStyle(RAINBOW_BAND + 2, RAINBOW[i]);
        clippen::arc(g, RAINBOW_X, RAINBOW_Y, RAINBOW_OUTER - RAINBOW_BAND * double(i), 180,
                     180 + sweep);
    }
    g.lineStyle();
}

// A white cloud at each foot of the rainbow, popping up as the stroke reaches it.
void drawClouds(native::Graphics& g, int frame) {
    const double middle = RAINBOW_OUTER - RAINBOW_BAND * 2;
    const std::array<std::pair<double, int>, 2> clouds = {
        {{-middle, RAINBOW_START}, {middle, RAINBOW_END - 4}}};
    for (const auto& [x, start] : clouds) {
        const double pop = cliptime::backOut(span(frame, start, start + 8));
        if (pop <= 0.01) {
            continue;
        }
        edged(g, clippen::WHITE);
        clippen::blob(g, x, RAINBOW_Y + 20, 150 * pop, 6, 0.22, 15);
        g.endFill();
    }
}

void drawSparkles(native::Graphics& g, int frame) {
    if (frame < BURST_END) {
        return;
    }
    for (const Sparkle& s : SPARKLES) {
        const double twinkle = std::max(0.0, cliptime::swing(frame, BURST_END + s.phase, 28));
        if (twinkle <= 0.05) {
            continue;
        }
        g.lineStyle(3, clippen::EDGE);
        g.beginFill(clippen::YELLOW);
        clippen::star(g, s.x, s.y, s.size * twinkle, s.size * twinkle * 0.4, 4, 10 * double(frame));
        g.endFill();
    }
    g.lineStyle();
}

// The common finale: both characters lift their arms, jump for joy and land in the pose that
// stays on the last frame.
void cheer(CharacterPose& pose, int frame) {
    const double arms = cliptime::easeOut(span(frame, CHEER_ARMS_UP, CHEER_JUMP));
    if (arms <= 0) {
        return;
    }
    pose.leftArm = cliptime::lerp(pose.leftArm, 160, arms);
    pose.rightArm = cliptime::lerp(pose.rightArm, 160, arms);
    const double jump = span(frame, CHEER_JUMP, CHEER_LANDS);
    pose.y -= 140 * cliptime::hop(jump);
    if (frame < CHEER_JUMP) {
        pose.squash = 0.15 * cliptime::easeOut(span(frame, CHEER_JUMP - 4, CHEER_JUMP));
    } else if (jump < 1) {
        pose.squash = -0.12 * std::sin(std::numbers::pi * jump);
    } else {
        pose.squash = 0.18 * cliptime::dampedSwing(span(frame, CHEER_LANDS, CHEER_LANDS + 6), 1);
    }
    pose.mouthOpen = frame >= CHEER_JUMP ? 0.7 : pose.mouthOpen;
    pose.lookX = 0;
}

bool blinks(int frame, std::initializer_list<int> starts) {
    for (const int start : starts) {
        if (frame >= start && frame < start + 3) {
            return true;
        }
    }
    return false;
}

void drawTibbet(native::Graphics& g, int frame) {
    if (frame < TIBBET_POP) {
        return;
    }
    CharacterPose pose;
    pose.x = IntroAnimationFC::TIBBET_X;
    pose.y = IntroAnimationFC::GROUND_Y;
    // It pops out of the ground, hops once and lands with a squash.
    const double grow = cliptime::backOut(span(frame, TIBBET_POP, TIBBET_POP + 6));
    pose.size = TIBBET_SIZE * std::max(0.05, grow);
    const double air = span(frame, TIBBET_POP, TIBBET_LANDS);
    pose.y -= 200 * cliptime::hop(air);
    pose.squash = air < 1
                      ? -0.15 * (1 - air)
                      : 0.2 * cliptime::dampedSwing(span(frame, TIBBET_LANDS, TIBBET_WAVES), 1.5);
    pose.sway = air < 1 ? 12 * std::sin(std::numbers::pi * air * 2) : 0;
    pose.leftArm = air < 1 ? cliptime::lerp(150, 28, air) : 28;
    const double wave = cliptime::easeOut(span(frame, TIBBET_WAVES, TIBBET_WAVES + 4));
    if (wave > 0) {
        // Waving with the outer arm, up high.
        pose.leftArm =
            cliptime::lerp(28, 145 + 22 * cliptime::swing(frame, TIBBET_WAVES, 12), wave);
    }
    // It watches Mossa hop in, then talks while the invitation is spoken.
    const double watch = span(frame, MOSSA_SETS_OFF + 20, MOSSA_SETS_OFF + 26) -
                         span(frame, IntroAnimationFC::MOSSA_ARRIVAL_FRAME + 10,
                              IntroAnimationFC::MOSSA_ARRIVAL_FRAME + 16);
    pose.lookX = 0.7 * watch;
    if (frame >= IntroAnimationFC::VOICE_FRAME && frame < TALK_END) {
        pose.mouthOpen =
            0.35 + 0.45 * std::abs(cliptime::swing(frame, IntroAnimationFC::VOICE_FRAME, 10));
    }
    pose.blink = blinks(frame, {86, 140});
    cheer(pose, frame);
    CharacterPen(g).draw(Character::Tibbet, pose);
}

void drawScene(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    drawRainbow(g, frame);
    drawClouds(g, frame);
    for (const Splat& s : SPLATS) {
        if (frame < IntroAnimationFC::SPLATS_FRAME) {
            drawDrop(g, s, frame);
        } else {
            drawSplat(g, s, frame);
        }
    }
    drawSparkles(g, frame);
    drawTibbet(g, frame);
}

// Mossa in the child's own frame: hops in from beyond the right edge, lands and waves.
void drawMossa(clips::MovieClip& clip, int frame) {
    CharacterPose pose;
    pose.size = MOSSA_SIZE;
    pose.y = IntroAnimationFC::GROUND_Y;
    constexpr int ARRIVAL = IntroAnimationFC::MOSSA_ARRIVAL_FRAME;
    static_assert(MOSSA_SETS_OFF + MOSSA_HOPS * MOSSA_HOP_FRAMES == ARRIVAL);
    const double travel = span(frame, MOSSA_SETS_OFF, ARRIVAL);
    pose.x = cliptime::lerp(MOSSA_START_X, IntroAnimationFC::MOSSA_REST_X, travel);
    if (travel > 0 && travel < 1) {
        const double hops = double(frame - MOSSA_SETS_OFF) / MOSSA_HOP_FRAMES;
        const double u = hops - std::floor(hops);
        pose.y -= 130 * cliptime::hop(u);
        // Squashed on each landing, stretched in the air, leaning into the run.
        pose.squash =
            u < 0.2 ? 0.15 * (1 - u / 0.2) : -0.1 * std::sin(std::numbers::pi * (u - 0.2) / 0.8);
        pose.lean = -8;
        // Feet and arms swing in turn, one swing a hop.
        const double swing = std::cos(std::numbers::pi * hops);
        pose.stride = swing;
        pose.leftArm = 50 + 25 * swing;
        pose.rightArm = 50 - 25 * swing;
        pose.sway = 10;
        pose.lookX = -0.8;
    }
    if (travel >= 1) {
        const double landed = span(frame, ARRIVAL, ARRIVAL + 8);
        pose.squash = 0.18 * cliptime::dampedSwing(landed, 1.5);
        pose.sway = -8 * cliptime::dampedSwing(landed, 1);
        pose.mouthOpen = frame < MOSSA_WAVES + 6 ? 0.8 : 0;
    }
    const double wave = cliptime::easeOut(span(frame, MOSSA_WAVES, MOSSA_WAVES + 4));
    if (wave > 0) {
        pose.rightArm =
            cliptime::lerp(28, 145 + 22 * cliptime::swing(frame, MOSSA_WAVES, 12), wave);
    }
    // A look over to Tibbet before facing the child again.
    pose.lookX -= 0.6 * (span(frame, MOSSA_WAVES + 8, MOSSA_WAVES + 12) -
                         span(frame, MOSSA_LOOKS_BACK, MOSSA_LOOKS_BACK + 4));
    pose.blink = blinks(frame, {126, 150});
    cheer(pose, frame);
    CharacterPen(clip.graphics()).draw(Character::Mossa, pose);
}

} // namespace

IntroAnimationFC::IntroAnimationFC() : clips::MovieClip(TOTAL_FRAMES, drawScene) {
    auto mossa = std::make_shared<clips::MovieClip>(MOSSA_FRAMES, drawMossa);
    mossa->setName(MOSSA_NAME);
    addChild(std::move(mossa));
}

} // namespace app
