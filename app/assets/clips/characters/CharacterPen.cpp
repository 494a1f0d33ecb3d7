#include "app/assets/clips/characters/CharacterPen.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/ClipTiming.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The characters are laid out in a frame where the body is 200 units high, centred on the
// origin; the soles of the feet are at GROUND.
constexpr double LOCAL_SIZE = 200;
constexpr double GROUND = 118;
constexpr double MOSSA_TOP = -108;  // the tops of the ears
constexpr double TIBBET_TOP = -150; // the top of the middle curl
constexpr double MOSSA_HALF_WIDTH = 96;
constexpr double TIBBET_HALF_WIDTH = 84;

constexpr uint32_t PUPIL = 0x1A1A1A;
constexpr uint32_t MOUTH = 0x7A2445;
constexpr uint32_t TONGUE = 0xF06A8F;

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

CharacterPen::CharacterPen(native::Graphics& borrowed) : _g(borrowed) {}

double CharacterPen::standingHeight(Character who, double size) {
    const double top = who == Character::Mossa ? MOSSA_TOP : TIBBET_TOP;
    return (GROUND - top) * size / LOCAL_SIZE;
}

void CharacterPen::draw(Character who, const CharacterPose& pose) {
    if (who == Character::Mossa) {
        setPose(pose, MOSSA_EDGE);
        mossa();
    } else {
        setPose(pose, TIBBET_EDGE);
        tibbet();
    }
    _g.lineStyle();
}

void CharacterPen::setPose(const CharacterPose& pose, uint32_t edge) {
    _pose = pose;
    _edge = edge;
    _edgeWidth = std::clamp(pose.size * 0.016, 3.0, 6.0);
    // Squash keeps the volume: as the body gets lower it gets as much wider.
    const double sy = 1 - std::clamp(pose.squash, -MAX_SQUASH, MAX_SQUASH);
    const double sx = 1 / sy;
    const double s = pose.size / LOCAL_SIZE;
    const double cosine = std::cos(cliptime::radians(pose.lean));
    const double sine = std::sin(cliptime::radians(pose.lean));
    _place = {pose.x, pose.y, s * sx * cosine, s * sx * sine, -s * sy * sine, s * sy * cosine};
}

CharacterPen::Spot CharacterPen::map(double x, double y) const {
    const double up = y - GROUND;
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
    const double step = cliptime::PI / 4;
    const double controlScale = 1 / std::cos(step / 2);
    const Spot start = at(0, 1);
    moveTo(start.x, start.y);
    for (int i = 0; i < 8; ++i) {
        const Spot control = at(step * (i + 0.5), controlScale);
        const Spot end = at(step * (i + 1), 1);
        curveTo(control.x, control.y, end.x, end.y);
    }
}

void CharacterPen::edged(uint32_t rgb) {
    _g.lineStyle(_edgeWidth, _edge);
    _g.beginFill(rgb);
}

void CharacterPen::flat(uint32_t rgb) {
    _g.lineStyle();
    _g.beginFill(rgb);
}

void CharacterPen::line(double widthFactor) {
    _g.lineStyle(_edgeWidth * widthFactor, _edge);
}

void CharacterPen::end() {
    _g.endFill();
}

void CharacterPen::feet(uint32_t rgb) {
    for (const double side : {-1.0, 1.0}) {
        // A running foot lifts and swings out a little; the other one stays down.
        const double lift = std::max(0.0, side * _pose.stride);
        edged(rgb);
        ellipse(side * (42 + 8 * lift), 98 - 16 * lift, 36, 20, side * 12 * lift);
        end();
    }
}

void CharacterPen::arms(uint32_t rgb, double shoulderX, double armLength) {
    for (const double side : {-1.0, 1.0}) {
        const double degrees = side < 0 ? _pose.leftArm : _pose.rightArm;
        const double angle = cliptime::radians(degrees);
        const double half = armLength / 2;
        // The arm hangs from its shoulder: its long axis points along the swing.
        edged(rgb);
        ellipse(side * (shoulderX + half * std::sin(angle)), 2 + half * std::cos(angle), 16, half,
                -side * degrees);
        end();
    }
}

void CharacterPen::eyes(const Face& face) {
    const double rx = face.eyeRx;
    const double ry = face.eyeRy;
    for (const double side : {-1.0, 1.0}) {
        const double cx = side * face.eyeSpread;
        if (_pose.blink) {
            // A shut eye smiles: an arch over where the eye was.
            line(1.3);
            moveTo(cx - rx * 0.8, face.eyeY + ry * 0.15);
            curveTo(cx, face.eyeY - ry * 0.75, cx + rx * 0.8, face.eyeY + ry * 0.15);
            continue;
        }
        edged(clippen::WHITE);
        ellipse(cx, face.eyeY, rx, ry);
        end();
        // The pupils sit a little inward and low, as in the artwork, and turn with the gaze.
        const double px = cx - side * rx * 0.15 + _pose.lookX * rx * 0.35;
        const double py = face.eyeY + ry * 0.25 + _pose.lookY * ry * 0.3;
        flat(PUPIL);
        ellipse(px, py, rx * 0.5, rx * 0.5);
        end();
        flat(clippen::WHITE);
        ellipse(px - side * rx * 0.15, py - ry * 0.2, rx * 0.18, rx * 0.18);
        end();
    }
}

void CharacterPen::mouth(const Face& face) {
    const double left = -face.mouthWidth / 2;
    const double right = face.mouthWidth / 2;
    const double y = face.mouthY;
    const double d = face.mouthDepth;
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
    flat(MOUTH);
    outline();
    end();
    // The tongue lies in the bottom of the mouth: it follows the lower lip and bulges upward.
    constexpr double T0 = 0.2;
    constexpr double T1 = 0.8;
    flat(TONGUE);
    moveTo(lower.xAt(T0), lower.yAt(T0));
    curveTo(lower.controlX(T0, T1), lower.controlY(T0, T1), lower.xAt(T1), lower.yAt(T1));
    curveTo(0, lower.yAt(0.5) - d * (0.5 + 0.9 * open), lower.xAt(T0), lower.yAt(T0));
    end();
    line();
    outline();
}

void CharacterPen::mossa() {
    feet(clippen::MOSSA_PINK);
    for (const double side : {-1.0, 1.0}) {
        // The ears trail a move by turning about the middle of the head.
        const double turn = cliptime::radians(_pose.sway);
        const double ex = side * 62 * std::cos(turn) + 80 * std::sin(turn);
        const double ey = -80 * std::cos(turn) + side * 62 * std::sin(turn);
        edged(clippen::MOSSA_PINK);
        ellipse(ex, ey, 28, 28);
        end();
        flat(clippen::MOSSA_DEEP_PINK);
        ellipse(ex, ey, 13, 13);
        end();
    }
    edged(clippen::MOSSA_PINK);
    ellipse(0, 0, 100, 100);
    end();
    const Face face{36, -22, 24, 30, 28, 50, 26};
    eyes(face);
    for (const double side : {-1.0, 1.0}) {
        flat(clippen::MOSSA_DEEP_PINK);
        ellipse(side * 62, 22, 15, 9);
        end();
    }
    mouth(face);
    arms(clippen::MOSSA_PINK, MOSSA_HALF_WIDTH - 14, 68);
}

void CharacterPen::tibbet() {
    feet(clippen::TIBBET_BLUE);
    for (const double side : {-1.0, 0.0, 1.0}) {
        // Each curl turns about its root on the head, so a sway bends all three one way.
        const double tilt = side * 28.6 + _pose.sway;
        const double rootX = side * 14;
        const double rootY = side == 0 ? -94 : -86;
        const double t = cliptime::radians(tilt);
        edged(clippen::TIBBET_DEEP_BLUE);
        ellipse(rootX + 26 * std::sin(t), rootY - 26 * std::cos(t), 16, 30, tilt);
        end();
    }
    edged(clippen::TIBBET_BLUE);
    ellipse(0, 0, 88, 105);
    end();
    const Face face{34, -30, 26, 32, 30, 56, 28};
    eyes(face);
    flat(_edge);
    ellipse(0, 8, 12, 8);
    end();
    mouth(face);
    arms(clippen::TIBBET_BLUE, TIBBET_HALF_WIDTH - 14, 68);
}

} // namespace app
