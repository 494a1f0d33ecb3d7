/*
 * Turns a frame number into a pose for the chosen character, draws it, and then draws hearts and
 * stars over it. drawFrame starts from a fresh pose and passes it through rise, jump, cheer and
 * waveGoodbye in that order; nothing is carried from one frame to the next. The order matters:
 * rise sets the height outright while jump and cheer subtract from it, and the later steps
 * overwrite the arms that jump has set.
 */
#include "app/assets/clips/characters/MotivationCheer.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/ClipTiming.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using cliptime::span;

// The frames of the action, in order.
constexpr int RISE = 2;
constexpr int RISEN = 12;
constexpr int CROUCH = 18;
constexpr int TAKE_OFF = 21;
constexpr int LANDS = 33;
constexpr int CHEERS = MotivationCheer::VOICE_FRAME;
constexpr int WAVES = 56;
constexpr int SINKS = 66;
constexpr int SUNK = 80;

constexpr double CENTRE_X = MotivationCheer::WIDTH / 2;
// Standing, the feet are a little above the screen's edge.
constexpr double UP_Y = -12;
// Shared by the stretch that jump applies and the headroom that jumpHeight reserves for it, so the
// two can't drift apart.
constexpr double STRETCH = 0.1;

enum class Token { Heart, Star };

// A heart or star that pops out over the character and floats away, fading.
struct Flyer {
    Token token;
    uint32_t colour;
    double fromX, fromY, toX, toY, size;
    int start;
};

// In frames. The last flyers start at 38 and are gone by 64, just before the character starts to
// sink at 66.
constexpr int FLYER_LIFE = 26;

constexpr std::array<Flyer, 5> MOSSA_FLYERS = {{
    {Token::Heart, clippen::MOSSA_DEEP_PINK, 150, -300, 60, -420, 52, 24},
    {Token::Heart, clippen::RED, 300, -300, 395, -430, 44, 27},
    {Token::Star, clippen::YELLOW, 225, -340, 235, -455, 42, 30},
    {Token::Heart, clippen::MOSSA_PINK, 120, -200, 35, -300, 36, 34},
    {Token::Star, clippen::YELLOW, 330, -200, 415, -300, 34, 38},
}};

// Places, sizes and times match Mossa's list. Both arrays must keep the same length, because
// drawFlyers picks one with a conditional expression, which needs a single type.
constexpr std::array<Flyer, 5> TIBBET_FLYERS = {{
    {Token::Star, clippen::YELLOW, 150, -300, 60, -420, 52, 24},
    {Token::Heart, clippen::TIBBET_DEEP_BLUE, 300, -300, 395, -430, 44, 27},
    {Token::Star, clippen::YELLOW, 225, -340, 235, -455, 42, 30},
    {Token::Heart, clippen::TIBBET_BLUE, 120, -200, 35, -300, 36, 34},
    {Token::Star, clippen::YELLOW, 330, -200, 415, -300, 34, 38},
}};

double bodySize(Character who) {
    return who == Character::Mossa ? 290 : 260;
}

// Wholly below the edge, with a margin for the edge line.
double hiddenY(Character who) {
    return CharacterPen::standingHeight(who, bodySize(who)) + 12;
}

// As high as the jump may go and still keep the stretched character inside HEIGHT.
double jumpHeight(Character who) {
    const double stretched = CharacterPen::standingHeight(who, bodySize(who)) * (1 + STRETCH);
    // At the top of the hop the feet are at UP_Y minus this, which puts the stretched head at y
    // -480 for either character, 20 units inside HEIGHT.
    return MotivationCheer::HEIGHT - 20 + UP_Y - stretched;
}

void rise(CharacterPose& pose, Character who, int frame) {
    const double up = span(frame, RISE, RISEN);
    const double down = cliptime::easeIn(span(frame, SINKS, SUNK));
    pose.y = cliptime::lerp(hiddenY(who), UP_Y, cliptime::backOut(up));
    // Until SINKS `down` is 0 and this keeps the y from the line before; after that the rise is
    // long complete, so it blends from UP_Y to the hidden height.
    pose.y = cliptime::lerp(pose.y, hiddenY(who), down);
    // Stretched on the way up and on the way down, a bounce once risen.
    if (up < 1) {
        pose.squash = -0.15 * std::sin(std::numbers::pi * up);
    } else if (down > 0) {
        // Doubling `down` and capping it at 1 spends the whole stretch in the first half of the
        // descent; beyond that the sine stays at about 0.
        pose.squash = -0.08 * std::sin(std::numbers::pi * std::min(1.0, down * 2));
    } else if (frame < CROUCH) {
        pose.squash = 0.15 * cliptime::dampedSwing(span(frame, RISEN, CROUCH), 1);
    }
    pose.lookY = up < 1 ? -0.6 : 0;
}

void jump(CharacterPose& pose, Character who, int frame) {
    if (frame >= CROUCH && frame < TAKE_OFF) {
        pose.squash = 0.2 * cliptime::easeOut(span(frame, CROUCH, TAKE_OFF));
        return;
    }
    const double air = span(frame, TAKE_OFF, LANDS);
    if (air <= 0) {
        return;
    }
    if (air < 1) {
        pose.y -= jumpHeight(who) * cliptime::hop(air);
        pose.squash = -STRETCH * std::sin(std::numbers::pi * air);
        pose.sway = 12 * std::sin(2 * std::numbers::pi * air);
        pose.mouthOpen = 0.5;
    } else if (frame < CHEERS + 4) {
        // Runs on to frame 39, overlapping the start of the cheer, which leaves the squash alone.
        pose.squash = 0.2 * cliptime::dampedSwing(span(frame, LANDS, CHEERS + 4), 1.5);
    }
    // Timed from two frames before the take-off but first applied on frame 22, three fifths of the
    // way through, so the arms are well up as the feet leave the ground. After the landing they
    // hold 160 until cheer takes over.
    const double arms = cliptime::easeOut(span(frame, TAKE_OFF - 2, TAKE_OFF + 3));
    pose.leftArm = cliptime::lerp(28, 160, arms);
    pose.rightArm = pose.leftArm;
}

// Arms waving in turn, a little bounce, the mouth open to cheer with the spoken encouragement.
void cheer(CharacterPose& pose, int frame) {
    if (frame < CHEERS || frame >= WAVES) {
        return;
    }
    const double beat = cliptime::swing(frame, CHEERS, 12);
    pose.leftArm = 150 + 18 * beat;
    pose.rightArm = 150 - 18 * beat;
    // One arm cycle takes 12 frames, and the absolute value makes two bounces of it, highest 3 and
    // 9 frames in.
    pose.y -= 22 * std::abs(beat);
    pose.lean = 5 * beat;
    pose.mouthOpen = 0.45 + 0.55 * std::abs(cliptime::swing(frame, CHEERS, 9));
}

void waveGoodbye(CharacterPose& pose, int frame) {
    if (frame < WAVES) {
        return;
    }
    const double lowered = cliptime::easeInOut(span(frame, SINKS, SINKS + 8));
    pose.leftArm = cliptime::lerp(150, 28, cliptime::easeOut(span(frame, WAVES, WAVES + 4)));
    // `lowered` is 0 until SINKS, so the arm waves around 145 at first; then the wave itself is
    // blended down to 28 over 8 frames as the body sinks.
    pose.rightArm = cliptime::lerp(145 + 22 * cliptime::swing(frame, WAVES, 10), 28, lowered);
    pose.blink = frame >= WAVES + 3 && frame < WAVES + 6;
}

void drawFlyers(native::Graphics& g, Character who, int frame) {
    const auto& flyers = who == Character::Mossa ? MOSSA_FLYERS : TIBBET_FLYERS;
    for (const Flyer& f : flyers) {
        const double t = span(frame, f.start, f.start + FLYER_LIFE);
        // Both ends are left out: a flyer that starts at 24 shows on frames 25 to 49.
        if (t <= 0 || t >= 1) {
            continue;
        }
        const double scale = cliptime::backOut(std::min(1.0, t * 4));
        // Integer arithmetic: 26 * 2 / 3 is 17, so a flyer starting at 24 fades from frame 41 to
        // 50.
        const double alpha = 1 - span(frame, f.start + FLYER_LIFE * 2 / 3, f.start + FLYER_LIFE);
        const double x = cliptime::lerp(f.fromX, f.toX, cliptime::easeOut(t));
        const double y = cliptime::lerp(f.fromY, f.toY, cliptime::easeOut(t));
        g.lineStyle(4, clippen::EDGE, alpha);
        g.beginFill(f.colour, alpha);
        if (f.token == Token::Heart) {
            clippen::heart(g, x, y, f.size * scale);
        } else {
            clippen::star(g, x, y, f.size * scale / 2, f.size * scale / 4.5, 5, 20 * t);
        }
        g.endFill();
    }
    g.lineStyle();
}

} // namespace

void MotivationCheer::drawFrame(native::Graphics& g, Character who, int frame) {
    CharacterPose pose;
    pose.x = CENTRE_X;
    pose.size = bodySize(who);
    rise(pose, who, frame);
    jump(pose, who, frame);
    cheer(pose, frame);
    waveGoodbye(pose, frame);
    CharacterPen(g).draw(who, pose);
    drawFlyers(g, who, frame);
}

} // namespace app
