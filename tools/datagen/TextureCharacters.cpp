#include "tools/datagen/TextureCharacters.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/ClipTiming.h"
#include "app/assets/clips/characters/CharacterPen.h"
#include "tools/datagen/TextureShapes.h"
#include "tools/datagen/VectorPaint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace datagen::texture {

namespace {

using app::Character;
using app::CharacterPen;
using app::CharacterPose;
using app::Friend;
using app::cliptime::dampedSwing;
using app::cliptime::dampedWobble;
using app::cliptime::easeInOut;
using app::cliptime::easeOut;
using app::cliptime::hop;
using app::cliptime::lerp;
using app::cliptime::phase;

constexpr double REST_ARM = 28;

// Who a texture shows: one of the two leads or one of the done room's friends.
struct Who {
    std::optional<Character> lead;
    Friend friendOf = Friend::Fizzet;
};

Who whoNamed(std::string_view name) {
    if (name == "mossa") {
        return {Character::Mossa};
    }
    if (name == "tibbet") {
        return {Character::Tibbet};
    }
    if (name == "fizzet") {
        return {std::nullopt, Friend::Fizzet};
    }
    return {std::nullopt, name == "dallop" ? Friend::Dallop : Friend::Lunket};
}

enum class Sequence { Snort, Cheer, Hop };

Sequence sequenceOf(std::string_view name) {
    if (name.starts_with("char_")) {
        return Sequence::Snort;
    }
    return name.starts_with("end_room_") ? Sequence::Cheer : Sequence::Hop;
}

// Where a character stands in its texture, in stage units: the ground line as a share of the
// texture's height, and the body's size. Each is the largest that keeps every frame of the
// sequence inside the texture; Tibbet, taller by its curls, is a little smaller than Mossa, as
// in the clips.
struct Stand {
    double ground;
    double mossa;
    double tibbet;
    double friends; // only the done room's cheers show them
};

Stand standOf(Sequence sequence) {
    switch (sequence) {
    case Sequence::Snort:
        return {0.92, 290, 260, 0};
    case Sequence::Cheer:
        return {0.96, 150, 140, 130};
    case Sequence::Hop:
        break;
    }
    return {0.93, 118, 105, 0};
}

double edgeFor(double size) {
    return std::max(2.5, size * 0.018);
}

// The home buttons' tap: the character squeezes itself small with its eyes shut, then lets
// go with a snort (a stretch, an open mouth, arms flung out and two puffs from its nose) and
// shakes itself back to rest.
void snort(CharacterPose& pose, double t) {
    const double squeeze = easeInOut(phase(t, 0.02, 0.3));
    const double release = easeOut(phase(t, 0.3, 0.42));
    const double settle = phase(t, 0.42, 1);
    pose.squash = 0.2 * squeeze;
    pose.leftArm = lerp(REST_ARM, 8, squeeze);
    pose.blink = t > 0.1 && t < 0.3;
    if (release <= 0) {
        pose.rightArm = pose.leftArm;
        return;
    }
    pose.squash = settle > 0 ? -0.14 * dampedSwing(settle, 1.5) : lerp(0.2, -0.14, release);
    pose.leftArm = lerp(lerp(8, 75, release), REST_ARM, easeInOut(phase(t, 0.45, 0.85)));
    pose.rightArm = pose.leftArm;
    pose.mouthOpen = 0.7 * release * (1 - easeOut(phase(t, 0.45, 0.8)));
    pose.lean = 6 * dampedWobble(settle, 2);
    pose.lookY = -0.3 * (1 - settle);
}

// The done room's cheer: a crouch, a jump for joy with both arms up, a landing, arms waving in
// turn with an open mouth, and back to rest. The friends' longer sequence jumps twice.
void cheer(CharacterPose& pose, double t, int jumps) {
    const double crouch = easeOut(phase(t, 0.02, 0.12));
    pose.squash = 0.15 * crouch;
    const double arms = easeOut(phase(t, 0.1, 0.2));
    pose.leftArm = lerp(lerp(REST_ARM, 10, crouch), 160, arms);
    constexpr double JUMPS_END = 0.5;
    const double length = (JUMPS_END - 0.12) / jumps;
    for (int i = 0; i < jumps; ++i) {
        const double start = 0.12 + length * i;
        const double air = phase(t, start, start + length * 0.75);
        if (air > 0 && air < 1) {
            pose.y -= pose.size * 0.32 * hop(air);
            pose.squash = -0.1 * std::sin(std::numbers::pi * air);
            pose.sway = 10 * std::sin(2 * std::numbers::pi * air);
            pose.mouthOpen = 0.8;
        } else if (air >= 1 && t < start + length) {
            pose.squash = 0.15 * dampedSwing(phase(t, start + length * 0.75, start + length), 1);
        }
    }
    pose.rightArm = pose.leftArm;
    const double waves = phase(t, JUMPS_END, 0.82);
    if (waves > 0) {
        const double beat = std::sin(2 * std::numbers::pi * 2 * waves);
        pose.squash = 0.12 * dampedSwing(phase(t, JUMPS_END, JUMPS_END + 0.1), 1);
        pose.leftArm = 150 + 18 * beat;
        pose.rightArm = 150 - 18 * beat;
        pose.lean = 4 * beat;
        pose.mouthOpen = 0.45 + 0.45 * std::abs(beat);
    }
    const double lower = easeInOut(phase(t, 0.82, 0.97));
    if (lower > 0) {
        pose.leftArm = lerp(150, REST_ARM, lower);
        pose.rightArm = pose.leftArm;
        pose.lean = 0;
        pose.mouthOpen = 0.45 * (1 - lower);
        pose.blink = t > 0.84 && t < 0.93;
    }
}

// The side menu's character buttons: a little hop with both arms up, then a wave hello.
void hopAndWave(CharacterPose& pose, double t) {
    const double crouch = easeOut(phase(t, 0.02, 0.15));
    const double air = phase(t, 0.15, 0.45);
    pose.squash = 0.14 * crouch;
    pose.leftArm = lerp(REST_ARM, 150, easeOut(phase(t, 0.12, 0.25)));
    if (air > 0 && air < 1) {
        pose.y -= pose.size * 0.12 * hop(air);
        pose.squash = -0.1 * std::sin(std::numbers::pi * air);
        pose.mouthOpen = 0.6;
    } else if (air >= 1) {
        pose.squash = 0.14 * dampedSwing(phase(t, 0.45, 0.65), 1);
        pose.mouthOpen = 0.6 * (1 - phase(t, 0.45, 0.7));
    }
    pose.rightArm = pose.leftArm;
    const double wave = phase(t, 0.5, 1);
    if (wave > 0) {
        const double down = easeInOut(phase(t, 0.85, 1));
        pose.leftArm = lerp(150, REST_ARM, easeInOut(phase(t, 0.5, 0.65)));
        pose.rightArm = lerp(145 + 22 * std::sin(2 * std::numbers::pi * 2 * wave), REST_ARM, down);
    }
}

// Two puffs of breath from the snort, blown out sideways from behind the face, drifting up and
// fading.
void snortPuffs(native::Graphics& g, const CharacterPose& pose, Character who, double t) {
    const double out = phase(t, 0.3, 0.75);
    if (out <= 0 || out >= 1) {
        return;
    }
    const double alpha = 1 - phase(t, 0.55, 0.75);
    const double faceY = pose.y - CharacterPen::centreHeight(who, pose.size) * (1 - pose.squash);
    for (const double side : {-1.0, 1.0}) {
        const double x = pose.x + side * pose.size * (0.46 + 0.16 * easeOut(out));
        const double y = faceY - pose.size * (0.08 + 0.22 * out);
        g.lineStyle(edgeFor(pose.size) * 0.75, app::clippen::EDGE, alpha * 0.7);
        g.beginFill(app::clippen::WHITE, alpha);
        app::clippen::blob(g, x, y, pose.size * (0.06 + 0.05 * easeOut(out)), 6, 0.2,
                           side * 30 + 90 * out);
        g.endFill();
    }
    g.lineStyle();
}

CharacterPose poseFor(Sequence sequence, bool isLead, double t, double x, double ground,
                      double size) {
    CharacterPose pose;
    pose.x = x;
    pose.y = ground;
    pose.size = size;
    switch (sequence) {
    case Sequence::Snort:
        snort(pose, t);
        break;
    case Sequence::Cheer:
        cheer(pose, t, isLead ? 1 : 2);
        break;
    case Sequence::Hop:
        hopAndWave(pose, t);
        break;
    }
    return pose;
}

} // namespace

void drawCharacter(cairo_t* cr, const TextureSpec& spec) {
    const Who who = whoNamed(spec.glyph);
    const Sequence sequence = sequenceOf(spec.name);
    const Stand stand = standOf(sequence);
    const double size = !who.lead                       ? stand.friends
                        : *who.lead == Character::Mossa ? stand.mossa
                                                        : stand.tibbet;
    // Frame 1 is the pose at rest; the last frame comes back to it.
    const double t = spec.frameCount > 1 ? double(spec.frame) / double(spec.frameCount - 1) : 0;
    const CharacterPose pose = poseFor(sequence, who.lead.has_value(), t, spec.width / 2.0,
                                       spec.height * stand.ground, size);
    native::Graphics drawing;
    if (who.lead && sequence == Sequence::Snort) {
        snortPuffs(drawing, pose, *who.lead, t);
    }
    CharacterPen pen(drawing, app::CharacterInk::Colour, edgeFor(size));
    if (who.lead) {
        pen.draw(*who.lead, pose);
    } else {
        pen.draw(who.friendOf, pose);
    }
    paintVectors(cr, drawing, app::CharacterInk::Colour);
}

void drawLogo(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const std::array<std::uint32_t, 5> bands{RED, ORANGE, YELLOW, GREEN, BLUE};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2, h * 0.95, h * (0.85 - 0.08 * double(i)), std::numbers::pi,
                  2 * std::numbers::pi);
        setColour(cr, bands[i]);
        cairo_set_line_width(cr, h * 0.08);
        cairo_stroke(cr);
    }
    // The two leads stand at the rainbow's feet, each waving its outer arm.
    native::Graphics drawing;
    for (const Character who : {Character::Mossa, Character::Tibbet}) {
        const bool mossa = who == Character::Mossa;
        CharacterPose pose;
        pose.size = h * (mossa ? 0.5 : 0.45);
        pose.x = w / 2 + (mossa ? -1 : 1) * h * 0.9;
        pose.y = h * 0.98;
        (mossa ? pose.leftArm : pose.rightArm) = 150;
        CharacterPen(drawing, app::CharacterInk::Colour, edgeFor(pose.size)).draw(who, pose);
    }
    paintVectors(cr, drawing, app::CharacterInk::Colour);
}

} // namespace datagen::texture
