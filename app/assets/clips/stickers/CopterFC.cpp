/*
 * Draws a helicopter that winds up its rotor on a pad, lifts off and then hangs bobbing above it.
 * drawFrame, handed to the MovieClip constructor, works out the height and the shiver from the
 * frame number alone, then paints from back to front: pad and shadow, downwash, helicopter.
 * drawCopter places its parts relative to one body centre, so moving that point carries skids,
 * tail, pilot and both rotors along while the pad stays put.
 */
#include "app/assets/clips/stickers/CopterFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/TibbetStickerKit.h"

#include <cmath>
#include <numbers>

namespace app {

namespace {

using namespace tibbetsticker;

constexpr int LIFT_OFF = CopterFC::LIFT_OFF_FRAME;
// The bob in heightAt is timed from here and crosses the hover height every 6 frames, so a change
// here also shifts where the last frame ends up.
constexpr int HOVERING = LIFT_OFF + 12;

constexpr uint32_t PAD = 0xB7BEC8;
constexpr uint32_t METAL = 0x555E6E;
constexpr uint32_t GLASS = 0xDFF4FB;

constexpr double PAD_Y = 72;
constexpr double SKID_Y = 62;
constexpr double MAST_TOP = -60;
constexpr double BLADE = 140;

// The rotor turns a little faster every frame until it is a blur, before the lift-off.
double rotorTurnAt(int frame) {
    // An angle in radians, summed afresh on each call because the speed varies; frame 1 skips the
    // loop and shows 0.4.
    double turn = 0.4;
    for (int f = 2; f <= frame; ++f) {
        turn += 0.15 + 1.2 * easeIn(span(f, 1, LIFT_OFF));
    }
    return turn;
}

// Height above the pad, positive upwards; drawFrame negates it because y grows downwards. The
// climb ends where the bob's sine is 0, so the two join without a jump.
double heightAt(int frame) {
    if (frame <= LIFT_OFF) {
        return 0;
    }
    if (frame <= HOVERING) {
        return CopterFC::HOVER_HEIGHT * easeInOut(span(frame, LIFT_OFF, HOVERING));
    }
    // Hovering bobs gently, and is back at the hover height on the last frame.
    return CopterFC::HOVER_HEIGHT +
           6 * std::sin(2 * std::numbers::pi * double(frame - HOVERING) / 12);
}

void drawPad(native::Graphics& g, double height) {
    edged(g, PAD);
    clippen::ellipse(g, 0, PAD_Y, 112, 18);
    g.endFill();
    stroke(g, 5, clippen::YELLOW);
    clippen::ellipse(g, 0, PAD_Y, 80, 12);
    // The shadow shrinks and pales with height: k is 1 on the pad and 0.5 at the hover height,
    // where the ellipse is 37 by 4.5 and its opacity 0.11.
    const double k = 1 - 0.5 * height / CopterFC::HOVER_HEIGHT;
    flat(g, 0x000000, 0.22 * k);
    clippen::ellipse(g, 0, PAD_Y - 2, 74 * k, 9 * k);
    g.endFill();
}

// The rotor seen from the side: its two blades shorten and lengthen as they turn, and once fast
// they leave a see-through disc.
void drawRotor(native::Graphics& g, double x, double y, int frame) {
    const double blur = span(frame, 5, LIFT_OFF);
    if (blur > 0) {
        g.lineStyle(2, clippen::EDGE, 0.4 * blur);
        g.beginFill(clippen::WHITE, 0.45 * blur);
        clippen::ellipse(g, x, y, BLADE, 12);
        g.endFill();
    }
    const double turn = rotorTurnAt(frame);
    // The cosine foreshortens the blades: full length at angle 0, and none at a quarter turn,
    // where the tilt peaks at 6. A negative reach only swaps the two ends.
    const double reach = BLADE * std::cos(turn);
    const double tilt = 6 * std::sin(turn);
    // The wide dark stroke goes first and the narrow metal one on top, leaving a 3-unit outline on
    // either side.
    for (const auto& [width, colour] : {std::pair{12.0, clippen::EDGE}, std::pair{6.0, METAL}}) {
        stroke(g, width, colour, blur > 0 ? 1 - 0.5 * blur : 1);
        g.moveTo(x - reach, y + tilt);
        g.lineTo(x + reach, y - tilt);
    }
    edged(g, clippen::YELLOW);
    g.drawCircle(x, y, 7);
    g.endFill();
}

void drawTailRotor(native::Graphics& g, double x, double y, int frame) {
    // This rotor faces the viewer, so its blades keep their length of 20 and simply rotate, 1.3
    // times as far as the main rotor.
    const double turn = rotorTurnAt(frame) * 1.3;
    const double blur = span(frame, 5, LIFT_OFF);
    if (blur > 0) {
        g.lineStyle(2, clippen::EDGE, 0.4 * blur);
        g.beginFill(clippen::WHITE, 0.45 * blur);
        g.drawCircle(x, y, 20);
        g.endFill();
    }
    stroke(g, 5, METAL, blur > 0 ? 1 - 0.5 * blur : 1);
    g.moveTo(x - 20 * std::cos(turn), y - 20 * std::sin(turn));
    g.lineTo(x + 20 * std::cos(turn), y + 20 * std::sin(turn));
    edged(g, clippen::YELLOW);
    g.drawCircle(x, y, 5);
    g.endFill();
}

void drawPilot(native::Graphics& g, double x, double y) {
    // The three tufts come before the head, which covers their roots; the middle one sits 2 units
    // higher.
    for (const double side : {-1.0, 0.0, 1.0}) {
        edged(g, clippen::TIBBET_DEEP_BLUE);
        clippen::ellipse(g, x + side * 7, y - 16 - (side == 0 ? 2 : 0), 4.5, 8, side * 20);
        g.endFill();
    }
    edged(g, clippen::TIBBET_BLUE);
    clippen::ellipse(g, x, y, 15, 17);
    g.endFill();
    for (const double side : {-1.0, 1.0}) {
        flat(g, clippen::WHITE);
        clippen::ellipse(g, x + side * 6, y - 4, 4.2, 5.4);
        g.endFill();
        flat(g, 0x1A1A1A);
        g.drawCircle(x + side * 6 + 1, y - 3, 2.3);
        g.endFill();
    }
    stroke(g, 2.5);
    // With y growing downwards, 25 to 155 degrees is the lower part of the circle, which makes a
    // smile.
    clippen::arc(g, x, y + 3, 7, 25, 155);
}

void drawCopter(native::Graphics& g, double x, double y, int frame) {
    for (const auto& [width, colour] : {std::pair{11.0, clippen::EDGE}, std::pair{5.0, METAL}}) {
        stroke(g, width, colour);
        g.moveTo(x - 28, y + 36);
        g.lineTo(x - 38, y + SKID_Y);
        g.moveTo(x + 28, y + 36);
        g.lineTo(x + 38, y + SKID_Y);
        g.moveTo(x - 64, y + SKID_Y);
        g.lineTo(x + 62, y + SKID_Y);
        g.curveTo(x + 76, y + SKID_Y, x + 78, y + SKID_Y - 10);
    }
    edged(g, clippen::TIBBET_DEEP_BLUE);
    // The boom starts at x - 46, inside the body ellipse drawn later, so its root is hidden.
    clippen::polygon(g, {{x - 46, y - 16}, {x - 148, y - 14}, {x - 148, y - 26}, {x - 46, y + 10}});
    g.endFill();
    edged(g, clippen::YELLOW);
    clippen::polygon(g,
                     {{x - 138, y - 20}, {x - 156, y - 54}, {x - 140, y - 56}, {x - 124, y - 18}});
    g.endFill();
    drawTailRotor(g, x - 146, y - 20, frame);
    edged(g, METAL);
    // The mast reaches down to y - 38, while the body's top is at y - 46, so the body covers its
    // foot and no gap shows.
    g.drawRect(x - 6, y + MAST_TOP, 12, 22);
    g.endFill();
    edged(g, clippen::TIBBET_BLUE);
    clippen::ellipse(g, x, y, 64, 46);
    g.endFill();
    flat(g, clippen::YELLOW);
    clippen::ellipse(g, x - 8, y + 26, 46, 8);
    g.endFill();
    edged(g, GLASS);
    clippen::ellipse(g, x + 24, y - 8, 32, 27);
    g.endFill();
    drawPilot(g, x + 20, y - 2);
    // Painted after the pilot, so that the highlight lies over it and the pilot seems to sit
    // behind the glass.
    flat(g, clippen::WHITE, 0.55);
    clippen::ellipse(g, x + 38, y - 20, 6, 10, 30);
    g.endFill();
    drawRotor(g, x, y + MAST_TOP, frame);
}

// Air pushed down on the pad while the helicopter hangs over it.
void drawDownwash(native::Graphics& g, int frame, double height) {
    if (height <= 10) {
        return;
    }
    // Fades in from two frames after the lift-off and stays at full strength through the hover.
    const double shown = span(frame, LIFT_OFF + 2, HOVERING);
    stroke(g, 3, clippen::WHITE, 0.9 * shown);
    for (const double side : {-1.0, 1.0}) {
        // The angle ranges mirror each other: reflecting 200 to 290 degrees left to right gives
        // 250 to 340.
        clippen::arc(g, side * 96, PAD_Y - 18, 14, side > 0 ? 200 : 250, side > 0 ? 290 : 340);
        clippen::arc(g, side * 120, PAD_Y - 4, 10, side > 0 ? 200 : 250, side > 0 ? 290 : 340);
    }
}

void drawFrame(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const double height = heightAt(frame);
    // It shivers on its skids while the rotor winds up.
    const double shiver = frame > 5 && frame <= LIFT_OFF ? (frame % 2 == 0 ? 1.5 : -1.5) : 0;
    drawPad(g, height);
    drawDownwash(g, frame, height);
    // Only the helicopter gets the shiver, 1.5 units right on even frames and left on odd ones,
    // from frame 6 up to and including LIFT_OFF.
    drawCopter(g, shiver, -height, frame);
}

} // namespace

CopterFC::CopterFC() : clips::MovieClip(TOTAL_FRAMES, drawFrame) {}

} // namespace app
