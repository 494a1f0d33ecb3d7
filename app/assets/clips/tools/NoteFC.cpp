/*
 * Draws a note in four shapes and animates its sounding. Three children each turn their own frame
 * number into a shape, while the parent's frames run pose, which finds the children by name and
 * sets only their rotation, scale and alpha. Pose works out each value afresh from the frame, so
 * no frame depends on the one shown before. The constructor adds the children and then redraws,
 * because the base's first drawing finds none of them.
 */
#include "app/assets/clips/tools/NoteFC.h"

#include "app/assets/clips/tools/ToolArt.h"

#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using toolart::Ink;
using toolart::Vec;

constexpr double EDGE_WIDTH = 3;
constexpr double HEAD_TILT = -22;
constexpr Vec SHADOW_SHIFT{4, 5};

void addHead(native::Graphics& g, const Ink& ink, Vec at, double rx, double ry) {
    toolart::fill(g, ink, [&] { clippen::ellipse(g, at.x, at.y, rx, ry, HEAD_TILT); });
}

void addStem(native::Graphics& g, const Ink& ink, double left, double top, double right,
             double bottom) {
    toolart::fill(g, ink, [&] { clippen::roundRect(g, left, top, right - left, bottom - top, 3); });
}

Vec shifted(Vec p, Vec by) {
    return {p.x + by.x, p.y + by.y};
}

// The stem's right edge is 18.5 right of the head's centre, close to the head's half length of 19,
// so the stem grows out of its right side. The quaver keeps the same distance.
void addCrotchet(native::Graphics& g, const Ink& ink, Vec s) {
    addStem(g, ink, s.x + 10.5, s.y - 54, s.x + 18.5, s.y + 30);
    addHead(g, ink, shifted({0, 32}, s), 19, 14);
}

void addQuaver(native::Graphics& g, const Ink& ink, Vec s) {
    addStem(g, ink, s.x - 2, s.y - 54, s.x + 6, s.y + 30);
    addHead(g, ink, shifted({-12.5, 32}, s), 19, 14);
    toolart::fill(g, ink, [&] {
        g.moveTo(s.x + 2, s.y - 54);
        g.curveTo(s.x + 8, s.y - 34, s.x + 26, s.y - 26);
        g.curveTo(s.x + 44, s.y - 16, s.x + 33, s.y + 8);
        g.curveTo(s.x + 34, s.y - 8, s.x + 20, s.y - 14);
        g.curveTo(s.x + 8, s.y - 19, s.x + 4, s.y - 30);
        g.lineTo(s.x + 2, s.y - 54);
    });
}

void addBeamedQuavers(native::Graphics& g, const Ink& ink, Vec s) {
    addStem(g, ink, s.x - 16.5, s.y - 38, s.x - 9.5, s.y + 34);
    addStem(g, ink, s.x + 29.5, s.y - 50, s.x + 36.5, s.y + 26);
    addHead(g, ink, shifted({-24, 36}, s), 15.5, 11.5);
    addHead(g, ink, shifted({22, 28}, s), 15.5, 11.5);
    // The beam climbs 14 units from left to right. The right stem stops at -50 because the beam's
    // top is already there at the stem's left side, so the stem does not poke through.
    toolart::fill(g, ink, [&] {
        clippen::polygon(g, {{s.x - 16.5, s.y - 38},
                             {s.x + 36.5, s.y - 52},
                             {s.x + 36.5, s.y - 37},
                             {s.x - 16.5, s.y - 23}});
    });
}

// A swirl that winds out from its middle, rises into a loop and falls down its spine to a
// curl with a ball at its end.
void addClef(native::Graphics& g, const Ink& ink, Vec s) {
    constexpr int SPIRAL_POINTS = 11;
    constexpr std::array<Vec, 11> RISE_AND_FALL = {{
        {16, -16},
        {14, -44},
        {4, -58},
        {-8, -50},
        {-6, -30},
        {2, 0},
        {6, 28},
        {7, 46},
        {2, 56},
        {-8, 54},
        {-11, 45},
    }};
    std::array<Vec, SPIRAL_POINTS + RISE_AND_FALL.size()> points;
    // Ten steps of 36 degrees make one full turn, from 90 to 450, while the radius grows from 4 to
    // 25. Around the centre (0, 16) the swirl starts at (0, 20) and ends at (0, 41), where the
    // rise takes over.
    for (int k = 0; k < SPIRAL_POINTS; ++k) {
        const double angle = (90 + 36.0 * k) * std::numbers::pi / 180;
        const double radius = 4 + 2.1 * k;
        points[std::size_t(k)] = {s.x + radius * std::cos(angle),
                                  s.y + 16 + radius * std::sin(angle)};
    }
    for (std::size_t i = 0; i < RISE_AND_FALL.size(); ++i) {
        points[SPIRAL_POINTS + i] = shifted(RISE_AND_FALL[i], s);
    }
    toolart::stroke(g, ink, 8, [&] { toolart::smoothCurve(g, points); });
    toolart::fill(g, ink, [&] { g.drawCircle(s.x - 9, s.y + 44, 6.5); });
}

// The shape is a child's frame number, counted from 1; whatever is not 1 to 3 gives the clef.
void addNote(native::Graphics& g, int shape, const Ink& ink, Vec shift = {}) {
    switch (shape) {
    case 1:
        addCrotchet(g, ink, shift);
        break;
    case 2:
        addQuaver(g, ink, shift);
        break;
    case 3:
        addBeamedQuavers(g, ink, shift);
        break;
    default:
        addClef(g, ink, shift);
        break;
    }
}

void drawNote(clips::MovieClip& clip, int shape) {
    addNote(clip.graphics(), shape, {NoteFC::NOTE_COLOUR});
}

void drawShadow(clips::MovieClip& clip, int shape) {
    auto& g = clip.graphics();
    // The shadow goes first so the outline lies over it; the note child in front then hides the
    // outline's inside and leaves a dark rim.
    addNote(g, shape, {0x000000, 0.2}, SHADOW_SHIFT);
    addNote(g, shape, toolart::outlineInk(EDGE_WIDTH));
}

// Where each note shape's sound lines sit: the middles of the arcs on the left and the right,
// at the height of the note's body.
struct WaveSpot {
    double left;
    double right;
    double y;
};

// In the order of addNote's cases, so a new shape needs an entry here as well as a case there.
constexpr std::array<WaveSpot, NoteFC::NOTE_SHAPES> WAVE_SPOTS = {{
    {-8, 6, 6},
    {-14, 22, 8},
    {-14, 22, 0},
    {-4, 8, 6},
}};

void drawWave(clips::MovieClip& clip, int shape) {
    auto& g = clip.graphics();
    const WaveSpot& spot = WAVE_SPOTS[std::size_t(shape - 1)];
    // Both radii get their dark lines before either gets white. The left arcs mirror the right
    // ones: 180 plus or minus 38 gives 142 to 218.
    for (const Ink& ink : {toolart::outlineInk(2.5), Ink{clippen::WHITE}}) {
        for (const double radius : {31.0, 42.0}) {
            toolart::stroke(g, ink, 4.5, [&] {
                toolart::ellipseArc(g, spot.right, spot.y, radius, radius * 1.1, -38, 38);
            });
            toolart::stroke(g, ink, 4.5, [&] {
                toolart::ellipseArc(g, spot.left, spot.y, radius, radius * 1.1, 142, 218);
            });
        }
    }
}

// The sounding animation: the note wobbles and bounces, dying down, while its sound lines
// ripple out twice and come back to rest.
void pose(clips::MovieClip& clip, int frame) {
    const auto note = clip.getClipByName(NoteFC::NOTE);
    const auto shadow = clip.getClipByName(NoteFC::SHADOW);
    const auto wave = clip.getClipByName(NoteFC::WAVE);
    // True while the base constructor draws frame 1, before the children are added.
    if (!note || !shadow || !wave) {
        return;
    }
    const double t = toolart::progress(frame, clip.totalFrames());
    const double fading = 1 - t;
    // Two full swings that shrink to nothing: at t = 0.125 the sine peaks and the turn is 14 *
    // 0.875 = 12.25 degrees.
    const double wobble = 14 * std::sin(4 * std::numbers::pi * t) * fading;
    const double squash = 0.12 * std::sin(6 * std::numbers::pi * t) * fading;
    // Note and outline must move as one, or the rim would slip out from behind the note.
    for (const auto& part : {note, shadow}) {
        part->setRotation(wobble);
        part->setScaleX(1 + squash);
        part->setScaleY(1 - squash);
    }
    // Climbs from 0 towards 1 twice. At t = 0.75 it is 0.5, which gives scale 1.225 and alpha
    // 0.575.
    const double ripple = t < 1 ? std::fmod(2 * t, 1.0) : 0;
    wave->setScale(1 + 0.45 * ripple);
    wave->setAlpha(1 - 0.85 * ripple);
}

} // namespace

NoteFC::NoteFC() : clips::MovieClip(FRAMES, pose) {
    // Children are added back to front: waves, then shadow and outline, then the note.
    auto wave = std::make_shared<clips::MovieClip>(NOTE_SHAPES, drawWave);
    wave->setName(WAVE);
    addChild(std::move(wave));
    auto shadow = std::make_shared<clips::MovieClip>(NOTE_SHAPES, drawShadow);
    shadow->setName(SHADOW);
    addChild(std::move(shadow));
    auto note = std::make_shared<clips::MovieClip>(NOTE_SHAPES, drawNote);
    note->setName(NOTE);
    addChild(std::move(note));
    // The children did not exist when the base drew frame 1.
    redraw();
}

} // namespace app
