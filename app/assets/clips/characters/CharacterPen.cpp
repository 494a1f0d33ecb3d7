#include "app/assets/clips/characters/CharacterPen.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/ClipTiming.h"
#include "app/assets/clips/characters/CharacterLooks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

// The looks are laid out in a frame where the body is about LOCAL_SIZE units high.
constexpr double LOCAL_SIZE = 200;

constexpr uint32_t PUPIL = 0x1A1A1A;
constexpr uint32_t MOUTH = 0x7A2445;
constexpr uint32_t TONGUE = 0xF06A8F;
constexpr uint32_t OUTLINE_INK = 0x000000;

// A squash never flattens a character to nothing.
constexpr double MAX_SQUASH = 0.5;

// The point of the quadratic (p0, control, p2) at t, and the control point of its piece
// from t0 to t1, so a part of a curve can be traced again on its own.
struct Quad {
    double x0, y0, cx, cy, x2, y2;

    double xAt(double t) const {
        return (1 - t) * (1 - t) * x0 + 2 * t * (1 - t) * cx + t * t * x2;
    }
    double yAt(double t) const {
        return (1 - t) * (1 - t) * y0 + 2 * t * (1 - t) * cy + t * t * y2;
    }
    double controlX(double t0, double t1) const {
        return (1 - t0) * (1 - t1) * x0 + ((1 - t0) * t1 + t0 * (1 - t1)) * cx + t0 * t1 * x2;
    }
    double controlY(double t0, double t1) const {
        return (1 - t0) * (1 - t1) * y0 + ((1 - t0) * t1 + t0 * (1 - t1)) * cy + t0 * t1 * y2;
    }
};

} // namespace

CharacterPen::CharacterPen(native::Graphics& borrowed, CharacterInk ink, double edgeWidth)
    : _g(borrowed), _ink(ink), _fixedEdgeWidth(edgeWidth) {}

double CharacterPen::standingHeight(Character who, double size) {
    const CharacterLook& look = lookOf(who);
    return (look.shape.ground - look.shape.top) * size / LOCAL_SIZE;
}

double CharacterPen::standingHeight(Friend who, double size) {
    const CharacterLook& look = lookOf(who);
    return (look.shape.ground - look.shape.top) * size / LOCAL_SIZE;
}

double CharacterPen::centreHeight(Character who, double size) {
    return lookOf(who).shape.ground * size / LOCAL_SIZE;
}

uint32_t CharacterPen::bodyColour(Character who) {
    return lookOf(who).colour.body;
}

void CharacterPen::draw(Character who, const CharacterPose& pose) {
    drawLook(lookOf(who), pose);
}

void CharacterPen::draw(Friend who, const CharacterPose& pose) {
    drawLook(lookOf(who), pose);
}

void CharacterPen::drawHead(Character who, double cx, double cy, double size) {
    CharacterPose pose;
    pose.x = cx;
    pose.y = cy + centreHeight(who, size);
    pose.size = size;
    pose.feet = false;
    pose.arms = false;
    drawLook(lookOf(who), pose);
}

void CharacterPen::drawLook(const CharacterLook& look, const CharacterPose& pose) {
    setPose(look, pose);
    if (_pose.feet) {
        feet(look);
    }
    if (look.antenna) {
        antenna(look);
    }
    switch (look.crown) {
    case Crown::RoundEars:
        roundEars(look);
        break;
    case Crown::PointyEars:
        pointyEars(look);
        break;
    case Crown::Curls:
        curls(look);
        break;
    }
    part(look.colour.body);
    ellipse(0, 0, look.shape.halfWidth, look.shape.halfHeight);
    end();
    eyes(look);
    if (look.cheeks) {
        cheeks(look);
    }
    if (look.nose) {
        dark(look.colour.edge);
        ellipse(0, 8, 12, 8);
        end();
    }
    mouth(look);
    if (_pose.arms) {
        arms(look);
    }
    _g.lineStyle();
}

void CharacterPen::setPose(const CharacterLook& look, const CharacterPose& pose) {
    _pose = pose;
    _ground = look.shape.ground;
    _edge = _ink == CharacterInk::Outline ? OUTLINE_INK : look.colour.edge;
    _edgeWidth = _fixedEdgeWidth > 0 ? _fixedEdgeWidth : std::clamp(pose.size * 0.016, 3.0, 6.0);
    // Squash keeps the volume: as the body gets lower it gets as much wider.
    const double sy = 1 - std::clamp(pose.squash, -MAX_SQUASH, MAX_SQUASH);
    const double sx = 1 / sy;
    const double s = pose.size / LOCAL_SIZE;
    const double cosine = std::cos(cliptime::radians(pose.lean));
    const double sine = std::sin(cliptime::radians(pose.lean));
    _place = {pose.x, pose.y, s * sx * cosine, s * sx * sine, -s * sy * sine, s * sy * cosine};
}

CharacterPen::Spot CharacterPen::map(double x, double y) const {
    const double up = y - _ground;
    return {_place.originX + _place.a * x + _place.c * up,
            _place.originY + _place.b * x + _place.d * up};
}

void CharacterPen::moveTo(double x, double y) {
    const Spot p = map(x, y);
    _g.moveTo(p.x, p.y);
}

void CharacterPen::curveTo(double cx, double cy, double x, double y) {
    const Spot c = map(cx, cy);
    const Spot p = map(x, y);
    _g.curveTo(c.x, c.y, p.x, p.y);
}

void CharacterPen::ellipse(double cx, double cy, double rx, double ry, double degrees) {
    // Eight quadratic pieces in the character's frame; an affine map keeps a quadratic one, so
    // mapping the points maps the curve.
    const double turn = cliptime::radians(degrees);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    auto at = [&](double angle, double scale) {
        const double px = rx * std::cos(angle) * scale;
        const double py = ry * std::sin(angle) * scale;
        return Spot{cx + px * c - py * s, cy + px * s + py * c};
    };
    const double step = std::numbers::pi / 4;
    const double controlScale = 1 / std::cos(step / 2);
    const Spot start = at(0, 1);
    moveTo(start.x, start.y);
    for (int i = 0; i < 8; ++i) {
        const Spot control = at(step * (i + 0.5), controlScale);
        const Spot end = at(step * (i + 1), 1);
        curveTo(control.x, control.y, end.x, end.y);
    }
}

void CharacterPen::part(uint32_t rgb) {
    _g.lineStyle(_edgeWidth, _edge);
    _g.beginFill(_ink == CharacterInk::Outline ? clippen::WHITE : rgb);
}

void CharacterPen::dark(uint32_t rgb) {
    _g.lineStyle();
    _g.beginFill(_ink == CharacterInk::Outline ? OUTLINE_INK : rgb);
}

void CharacterPen::gleam() {
    _g.lineStyle();
    _g.beginFill(clippen::WHITE);
}

bool CharacterPen::tint(uint32_t rgb) {
    if (_ink == CharacterInk::Outline) {
        return false;
    }
    _g.lineStyle();
    _g.beginFill(rgb);
    return true;
}

void CharacterPen::line(double widthFactor) {
    _g.lineStyle(_edgeWidth * widthFactor, _edge);
}

void CharacterPen::end() {
    _g.endFill();
}

void CharacterPen::feet(const CharacterLook& look) {
    const double y = look.shape.ground - 20;
    for (const double side : {-1.0, 1.0}) {
        // A running foot lifts and swings out a little; the other one stays down.
        const double lift = std::max(0.0, side * _pose.stride);
        part(look.colour.body);
        ellipse(side * (42 + 8 * lift), y - 16 * lift, 36, 20, side * 12 * lift);
        end();
    }
}

void CharacterPen::arms(const CharacterLook& look) {
    constexpr double LENGTH = 68;
    for (const double side : {-1.0, 1.0}) {
        const double degrees = side < 0 ? _pose.leftArm : _pose.rightArm;
        const double angle = cliptime::radians(degrees);
        const double half = LENGTH / 2;
        // The arm hangs from its shoulder: its long axis points along the swing.
        part(look.colour.body);
        ellipse(side * (look.shape.shoulderX + half * std::sin(angle)), 2 + half * std::cos(angle),
                16, half, -side * degrees);
        end();
    }
}

void CharacterPen::roundEars(const CharacterLook& look) {
    const double r = 0.28 * look.shape.halfWidth;
    for (const double side : {-1.0, 1.0}) {
        // The ears trail a move by turning about the middle of the head.
        const double turn = cliptime::radians(_pose.sway);
        const double x = side * 0.62 * look.shape.halfWidth;
        const double y = -0.8 * look.shape.halfHeight;
        const double ex = x * std::cos(turn) - y * std::sin(turn);
        const double ey = y * std::cos(turn) + x * std::sin(turn);
        part(look.colour.body);
        ellipse(ex, ey, r, r);
        end();
        if (tint(look.colour.deep)) {
            ellipse(ex, ey, r * 13 / 28, r * 13 / 28);
            end();
        }
    }
}

void CharacterPen::pointyEars(const CharacterLook& look) {
    for (const double side : {-1.0, 1.0}) {
        // Each ear leans out from its root on the head and bends a little with a sway.
        const double rootX = side * 0.5 * look.shape.halfWidth;
        const double rootY = -0.74 * look.shape.halfHeight;
        const double tipX = side * 0.8 * look.shape.halfWidth + _pose.sway * 0.8;
        const double tipY = -look.shape.halfHeight - 26;
        part(look.colour.body);
        earPath(rootX, rootY, tipX, tipY, 26);
        end();
        if (tint(look.colour.deep)) {
            earPath(rootX, rootY, rootX + (tipX - rootX) * 0.7, rootY + (tipY - rootY) * 0.7, 12);
            end();
        }
    }
}

void CharacterPen::earPath(double rootX, double rootY, double tipX, double tipY, double halfBase) {
    // Its foot lies inside the head, which hides it.
    const double bendY = tipY + (rootY - tipY) * 0.3;
    moveTo(rootX - halfBase, rootY + 10);
    curveTo(rootX - halfBase * 0.6, bendY, tipX, tipY);
    curveTo(rootX + halfBase * 0.6, bendY, rootX + halfBase, rootY + 10);
    curveTo(rootX, rootY + 24, rootX - halfBase, rootY + 10);
}

void CharacterPen::curls(const CharacterLook& look) {
    for (const double side : {-1.0, 0.0, 1.0}) {
        // Each curl turns about its root on the head, so a sway bends all three one way.
        const double tilt = side * 28.6 + _pose.sway;
        const double rootX = side * 14;
        const double rootY = side == 0 ? -94 : -86;
        const double t = cliptime::radians(tilt);
        part(look.colour.deep);
        ellipse(rootX + 26 * std::sin(t), rootY - 26 * std::cos(t), 16, 30, tilt);
        end();
    }
}

void CharacterPen::antenna(const CharacterLook& look) {
    // A springy stalk from the top of the head with a ball at its end; it trails a move.
    const double turn = cliptime::radians(_pose.sway * 1.5 + 8);
    const double rootY = -look.shape.halfHeight + 6;
    const double length = 52;
    const double tipX = length * std::sin(turn);
    const double tipY = rootY - length * std::cos(turn);
    line(1.2);
    moveTo(0, rootY);
    curveTo(-10, rootY - length * 0.5, tipX, tipY);
    _g.lineStyle();
    part(look.colour.deep);
    ellipse(tipX, tipY, 11, 11);
    end();
}

void CharacterPen::eyes(const CharacterLook& look) {
    const double rx = look.face.eyeRx;
    const double ry = look.face.eyeRy;
    for (const double side : {-1.0, 1.0}) {
        const double cx = side * look.face.eyeSpread;
        if (_pose.blink) {
            // A shut eye smiles: an arch over where the eye was.
            line(1.3);
            moveTo(cx - rx * 0.8, look.face.eyeY + ry * 0.15);
            curveTo(cx, look.face.eyeY - ry * 0.75, cx + rx * 0.8, look.face.eyeY + ry * 0.15);
            continue;
        }
        part(clippen::WHITE);
        ellipse(cx, look.face.eyeY, rx, ry);
        end();
        // The pupils sit a little inward and low and turn with the gaze.
        const double px = cx - side * rx * 0.15 + _pose.lookX * rx * 0.35;
        const double py = look.face.eyeY + ry * 0.25 + _pose.lookY * ry * 0.3;
        dark(PUPIL);
        ellipse(px, py, rx * 0.5, rx * 0.5);
        end();
        gleam();
        ellipse(px - side * rx * 0.15, py - ry * 0.2, rx * 0.18, rx * 0.18);
        end();
    }
}

void CharacterPen::cheeks(const CharacterLook& look) {
    for (const double side : {-1.0, 1.0}) {
        if (tint(look.colour.deep)) {
            ellipse(side * 0.62 * look.shape.halfWidth, 0.22 * look.shape.halfHeight, 15, 9);
            end();
        }
    }
}

void CharacterPen::mouth(const CharacterLook& look) {
    const double left = -look.face.mouthWidth / 2;
    const double right = look.face.mouthWidth / 2;
    const double y = look.face.mouthY;
    const double d = look.face.mouthDepth;
    const double open = std::clamp(_pose.mouthOpen, 0.0, 1.0);
    if (open <= 0) {
        line(1.15);
        moveTo(left, y);
        curveTo(0, y + 1.5 * d, right, y);
        return;
    }
    const Quad lower{right, y, 0, y + d * (1.5 + 1.6 * open), left, y};
    const double upperControl = y + d * 0.4 * (1 - open * 0.5);
    auto outline = [&] {
        moveTo(left, y);
        curveTo(0, upperControl, right, y);
        curveTo(lower.cx, lower.cy, left, y);
    };
    if (tint(MOUTH)) {
        outline();
        end();
    }
    // The tongue lies in the bottom of the mouth: it follows the lower lip and bulges upward.
    constexpr double T0 = 0.2;
    constexpr double T1 = 0.8;
    if (tint(TONGUE)) {
        moveTo(lower.xAt(T0), lower.yAt(T0));
        curveTo(lower.controlX(T0, T1), lower.controlY(T0, T1), lower.xAt(T1), lower.yAt(T1));
        curveTo(0, lower.yAt(0.5) - d * (0.5 + 0.9 * open), lower.xAt(T0), lower.yAt(T0));
        end();
    }
    line();
    outline();
}

} // namespace app
