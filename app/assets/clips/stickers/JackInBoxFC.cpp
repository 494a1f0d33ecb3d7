/*
 * Paints the box, lid, clown and crank from the frame number alone, with the timing hung on BOING.
 * Before it the crank makes its turn and the lid gives one rattle; on it the lid flies open and
 * springAt starts to give a length, which lets drawClown draw. swayAt bends spring, collar and
 * head together. drawFrame paints the box's front after the clown, so the clown seems to rise from
 * inside.
 */
#include "app/assets/clips/stickers/JackInBoxFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/TibbetStickerKit.h"

#include <cmath>

namespace app {

namespace {

using namespace tibbetsticker;

constexpr int BOING = JackInBoxFC::BOING_FRAME;

constexpr uint32_t INSIDE = 0x1F3A4A;
constexpr uint32_t LID_UNDERSIDE = 0xE0B030;
constexpr uint32_t SPRING = 0xC9CED6;
constexpr uint32_t SKIN = 0xFFF4EA;
constexpr uint32_t CHEEK = 0xF7A8C4;

// The box seen from the front and a little from the right: its front face, and the offset
// that takes a front corner to the back one.
constexpr double LEFT = -82;
constexpr double RIGHT = 82;
constexpr double TOP = -28;
constexpr double BOTTOM = 92;
constexpr double DEPTH_X = 28;
constexpr double DEPTH_Y = -26;
// The lid's depth once it stands up, and the spring's length once the clown is out.
constexpr double LID_DEPTH = 70;
constexpr double SPRING_LENGTH = 58;
// The middle of the opening, at (14, -41): halfway between the outermost corners and halfway from
// the front edge to the back one.
constexpr clippen::Vec SPRING_FOOT{(LEFT + RIGHT + DEPTH_X) / 2, TOP + DEPTH_Y / 2};
constexpr clippen::Vec CRANK{RIGHT + DEPTH_X / 2, 22};

// The lid's turn about its back edge: 0 is shut and 90 upright, so the 95 of the boing frame is
// already past upright.
double lidDegreesAt(int frame) {
    if (frame < BOING) {
        // The lid rattles as the crank comes round.
        return frame == BOING - 2 ? 5 : 0;
    }
    if (frame == BOING) {
        return 95;
    }
    return 112 + 16 * dampedSwing(span(frame, BOING + 1, BOING + 14), 2);
}

double springAt(int frame) {
    constexpr int OUT_FRAME = BOING + 3;
    if (frame < BOING) {
        return 0;
    }
    if (frame <= OUT_FRAME) {
        // The span begins a frame before BOING, so the boing frame is already a quarter of the way
        // in. Begun on BOING itself, it would still be at 0 on that frame.
        return SPRING_LENGTH * backOut(span(frame, BOING - 1, OUT_FRAME));
    }
    return SPRING_LENGTH *
           (1 + 0.18 * dampedWobble(span(frame, OUT_FRAME, JackInBoxFC::TOTAL_FRAMES), 2.5));
}

// How far the clown leans, in units of sideways travel at the top of the spring.
double swayAt(int frame) {
    // The swing's span closes two frames before the clip ends, ahead of the last picture.
    return 34 * dampedWobble(span(frame, BOING + 1, JackInBoxFC::TOTAL_FRAMES - 2), 2.5);
}

void drawOpening(native::Graphics& g) {
    edged(g, INSIDE);
    clippen::polygon(g, {{LEFT, TOP},
                         {LEFT + DEPTH_X, TOP + DEPTH_Y},
                         {RIGHT + DEPTH_X, TOP + DEPTH_Y},
                         {RIGHT, TOP}});
    g.endFill();
}

// The lid turns up about its back edge; past upright its yellow top faces away.
void drawLid(native::Graphics& g, double degrees) {
    const double a = radians(degrees);
    // At 0 degrees (dx, dy) is (-28, 26), which takes the back corners to the front ones, so the
    // shut lid covers the opening exactly. At 90 it is (0, -70), straight up by LID_DEPTH; beyond
    // that the cosine turns negative and the lid leans away to the back.
    const double dx = -DEPTH_X * std::cos(a);
    const double dy = -DEPTH_Y * std::cos(a) - LID_DEPTH * std::sin(a);
    const clippen::Vec backLeft{LEFT + DEPTH_X, TOP + DEPTH_Y};
    const clippen::Vec backRight{RIGHT + DEPTH_X, TOP + DEPTH_Y};
    edged(g, degrees > 90 ? LID_UNDERSIDE : clippen::YELLOW);
    clippen::polygon(g, {backLeft,
                         backRight,
                         {backRight.x + dx, backRight.y + dy},
                         {backLeft.x + dx, backLeft.y + dy}});
    g.endFill();
}

void drawSpring(native::Graphics& g, clippen::Vec top, double sway) {
    constexpr int TURNS = 7;
    const clippen::Vec foot = SPRING_FOOT;
    // A point u of the way up, pushed sideways by `side`. top.x must already include sway: taking
    // it off gives a straight line, which sway * u * u then bends, so a sway of 20 gives 5 halfway
    // and 20 at the top.
    auto at = [&](double u, double side) {
        // The spring bends more towards its top.
        return clippen::Vec{lerp(foot.x, top.x - sway, u) + sway * u * u + side * 16,
                            lerp(foot.y, top.y, u)};
    };
    for (const auto& [width, colour] : {std::pair{10.0, clippen::EDGE}, std::pair{5.0, SPRING}}) {
        stroke(g, width, colour);
        const clippen::Vec start = at(0, 0);
        g.moveTo(start.x, start.y);
        for (int i = 1; i <= 2 * TURNS; ++i) {
            const double u = double(i) / (2 * TURNS);
            // The zigzag goes 16 to the right and left in turn; the last point uses 0 so that the
            // spring ends at `top`, in the middle of the collar.
            const clippen::Vec p = at(u, i == 2 * TURNS ? 0 : (i % 2 == 0 ? -1 : 1));
            g.lineTo(p.x, p.y);
        }
    }
}

// The clown's head, turned by `lean` degrees about its middle (hx, hy).
void drawClownHead(native::Graphics& g, double hx, double hy, double lean) {
    const double c = std::cos(radians(lean));
    const double s = std::sin(radians(lean));
    // Turns an offset from the head's middle by `lean`, so curls, hat and face move as one. The
    // head's own circle looks the same at any angle and needs no turning.
    auto at = [&](double dx, double dy) {
        return clippen::Vec{hx + dx * c - dy * s, hy + dx * s + dy * c};
    };
    for (const double side : {-1.0, 1.0}) {
        for (const double dy : {-14.0, 4.0}) {
            const clippen::Vec curl = at(side * 36, dy);
            edged(g, clippen::TIBBET_BLUE);
            clippen::blob(g, curl.x, curl.y, 13, 5, 0.25, side * 20 + dy);
            g.endFill();
        }
    }
    edged(g, SKIN);
    g.drawCircle(hx, hy, 36);
    g.endFill();
    const clippen::Vec left = at(-22, -28);
    const clippen::Vec right = at(22, -28);
    const clippen::Vec tip = at(8, -78);
    edged(g, clippen::YELLOW);
    clippen::polygon(g, {left, tip, right});
    g.endFill();
    for (const auto& [dx, dy] :
         {std::pair{-6.0, -44.0}, std::pair{9.0, -58.0}, std::pair{2.0, -36.0}}) {
        const clippen::Vec spot = at(dx, dy);
        flat(g, clippen::TIBBET_BLUE);
        g.drawCircle(spot.x, spot.y, 4.5);
        g.endFill();
    }
    edged(g, clippen::WHITE);
    g.drawCircle(tip.x, tip.y, 9);
    g.endFill();
    for (const double side : {-1.0, 1.0}) {
        const clippen::Vec e = at(side * 13, -9);
        eye(g, e.x, e.y, 10);
        const clippen::Vec cheek = at(side * 23, 10);
        flat(g, CHEEK, 0.8);
        g.drawCircle(cheek.x, cheek.y, 6);
        g.endFill();
    }
    const clippen::Vec mouth = at(0, 8);
    stroke(g, 4);
    // `at` turns the mouth's centre but not its angles, so lean is added to both ends: with a lean
    // of 10, 25 to 155 becomes 35 to 165.
    clippen::arc(g, mouth.x, mouth.y, 17, 25 + lean, 155 + lean);
    const clippen::Vec nose = at(0, 5);
    edged(g, clippen::RED);
    g.drawCircle(nose.x, nose.y, 8);
    g.endFill();
}

void drawClown(native::Graphics& g, int frame) {
    const double length = springAt(frame);
    // Before the boing the length is 0, and the clown must not show above the shut lid.
    if (length <= 0) {
        return;
    }
    const double sway = swayAt(frame);
    const clippen::Vec top{SPRING_FOOT.x + sway, SPRING_FOOT.y - length};
    drawSpring(g, top, sway);
    edged(g, clippen::YELLOW);
    clippen::blob(g, top.x, top.y - 4, 30, 9, 0.3, sway);
    g.endFill();
    edged(g, clippen::TIBBET_BLUE);
    clippen::blob(g, top.x, top.y - 8, 18, 7, 0.3, sway);
    g.endFill();
    // The head swings further than the spring's top: a sway of 20 carries it 4 more and tilts it
    // 10 degrees.
    drawClownHead(g, top.x + sway * 0.2, top.y - 42, sway * 0.5);
}

void drawBox(native::Graphics& g) {
    edged(g, clippen::TIBBET_DEEP_BLUE);
    clippen::polygon(g, {{RIGHT, TOP},
                         {RIGHT + DEPTH_X, TOP + DEPTH_Y},
                         {RIGHT + DEPTH_X, BOTTOM + DEPTH_Y},
                         {RIGHT, BOTTOM}});
    g.endFill();
    edged(g, clippen::TIBBET_BLUE);
    g.drawRect(LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP);
    g.endFill();
    for (const double y : {TOP + 6, BOTTOM - 16}) {
        edged(g, clippen::YELLOW);
        g.drawRect(LEFT + 8, y, RIGHT - LEFT - 16, 10);
        g.endFill();
    }
    edged(g, clippen::YELLOW);
    clippen::star(g, 0, (TOP + BOTTOM) / 2 + 2, 30, 13, 5);
    g.endFill();
    flat(g, clippen::WHITE, 0.3);
    g.drawRect(LEFT + 10, TOP + 22, 8, BOTTOM - TOP - 44);
    g.endFill();
}

void drawCrank(native::Graphics& g, int frame) {
    // One full turn from -70 degrees round to the same place, ending on the frame before BOING, so
    // the handle comes to rest where it began.
    const double degrees = -70 + 360 * easeInOut(span(frame, 1, BOING - 1));
    const clippen::Vec handle = towards(CRANK.x, CRANK.y, degrees, 28);
    stroke(g, 10);
    g.moveTo(CRANK.x, CRANK.y);
    g.lineTo(handle.x, handle.y);
    stroke(g, 5, clippen::YELLOW);
    g.moveTo(CRANK.x, CRANK.y);
    g.lineTo(handle.x, handle.y);
    edged(g, clippen::YELLOW);
    g.drawCircle(CRANK.x, CRANK.y, 7);
    g.endFill();
    edged(g, clippen::RED);
    g.drawCircle(handle.x, handle.y, 9);
    g.endFill();
}

void drawFrame(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    // The opening goes first so that the shut lid hides it, and the lid goes before the clown, who
    // stands in front of it once it is up.
    drawOpening(g);
    drawLid(g, lidDegreesAt(frame));
    drawClown(g, frame);
    drawBox(g);
    drawCrank(g, frame);
}

} // namespace

JackInBoxFC::JackInBoxFC() : clips::MovieClip(TOTAL_FRAMES, drawFrame) {}

} // namespace app
