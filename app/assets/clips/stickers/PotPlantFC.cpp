/*
 * Draws a potted sprout that grows a stem, unfolds leaves and opens a smiling flower. Each picture
 * is worked out from the frame number alone, with no state carried from one frame to the next.
 * stemAt gives the stem's curve for the frame, and the leaves and flower are hung on that curve,
 * so they follow its growth and sway. The pot is painted last, over the foot of the stem.
 */
#include "app/assets/clips/stickers/PotPlantFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/MossaStickerKit.h"

#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using namespace mossasticker;
using clippen::Vec;

constexpr uint32_t CLAY = 0xE07B39;
constexpr uint32_t CLAY_RIM = 0xC9652A;
constexpr uint32_t SOIL = 0x5A3A1E;
constexpr uint32_t LEAF = clippen::GREEN;
constexpr uint32_t LEAF_VEIN = 0x3E9A33;
constexpr uint32_t STEM = 0x4FAE40;
constexpr Vec STEM_BASE{0, -30};
constexpr double SPROUT = 20;

// The stages overlap: the bud starts to swell on frame 16 while the stem is still growing, but the
// petals wait until frame 25, just after the stem reaches full height on 24.
constexpr int GROW_FROM = 2;
constexpr int GROW_TO = 24;
constexpr int BUD_FROM = 16;
constexpr int OPEN_FROM = 25;
constexpr int OPEN_TO = 35;

// A leaf: how far up the stem it grows, to which side, how big, and when it unfolds. The
// first pair is the sprout that is there from the start.
struct Leaf {
    double height;
    double side;
    double size;
    int unfoldFrom;
};

constexpr std::array<Leaf, 5> LEAVES = {{
    {12, -1, 0.95, 2},
    {12, 1, 0.85, 3},
    {58, 1, 1.05, 9},
    {88, -1, 1.0, 13},
    {118, 1, 0.85, 17},
}};

// The stem as one quadratic curve from the soil, bending gently while it grows.
struct Stem {
    Vec base;
    Vec control;
    Vec tip;

    // `s` runs from 0 at the soil to 1 at the tip.
    Vec at(double s) const {
        const double u = 1 - s;
        return {u * u * base.x + 2 * u * s * control.x + s * s * tip.x,
                u * u * base.y + 2 * u * s * control.y + s * s * tip.y};
    }
    // The stem's direction at s, in degrees clockwise from straight up.
    double lean(double s) const {
        const double dx = 2 * (1 - s) * (control.x - base.x) + 2 * s * (tip.x - control.x);
        const double dy = 2 * (1 - s) * (control.y - base.y) + 2 * s * (tip.y - control.y);
        return std::atan2(dx, -dy) * 180 / std::numbers::pi;
    }
};

double stemLength(int frame) {
    return lerp(SPROUT, PotPlantFC::STEM_HEIGHT, easeOut(span(frame, GROW_FROM, GROW_TO)));
}

// While it grows the tip sways; once grown it comes to rest leaning a little right.
Stem stemAt(int frame) {
    const double length = stemLength(frame);
    const double grown = span(frame, GROW_FROM, GROW_TO);
    // The sway is nil on frame 2, when `grown` is 0, and has faded out again by frame 40, which
    // leaves the tip 10 to the right of the base.
    const double sway =
        12 * std::sin(double(frame) * 0.45) * grown * (1 - span(frame, GROW_TO, 40));
    const double tipX = STEM_BASE.x + 10 * grown + sway;
    // The control point sits exactly halfway up, which makes height rise evenly with `s` along the
    // curve. drawLeaves relies on this to place its leaves.
    return {STEM_BASE,
            {STEM_BASE.x - 14 * grown, STEM_BASE.y - length * 0.5},
            {tipX, STEM_BASE.y - length}};
}

void drawPot(native::Graphics& g) {
    edged(g, CLAY);
    // The empty Place leaves the coordinates as they are, so the pot is drawn directly in the
    // clip's own.
    curvesAt(g, {}, {-56, -10},
             {{-50, 30},
              {-44, 64},
              {-43, 72},
              {-34, 72},
              {0, 73},
              {34, 72},
              {43, 72},
              {44, 64},
              {50, 30},
              {56, -10},
              {0, -10},
              {-56, -10}});
    g.endFill();
    flat(g, clippen::WHITE, 0.3);
    clippen::ellipse(g, -34, 28, 6, 24, 8);
    g.endFill();
    edged(g, clippen::MOSSA_PINK);
    clippen::heart(g, 4, 30, 40);
    g.endFill();
    flat(g, clippen::WHITE, 0.55);
    clippen::ellipse(g, -5, 22, 4, 3, -30);
    g.endFill();
    edged(g, SOIL);
    clippen::ellipse(g, 0, -30, 56, 10);
    g.endFill();
    edged(g, CLAY_RIM);
    // Straight edges are curves too, with the control on the line between the ends, as (0, -38)
    // between (-60, -38) and (60, -38). The corners are rounded by putting the control at the
    // corner itself.
    curvesAt(g, {}, {-66, -34},
             {{-66, -38},
              {-60, -38},
              {0, -38},
              {60, -38},
              {66, -38},
              {66, -34},
              {66, -13},
              {66, -9},
              {60, -9},
              {0, -9},
              {-60, -9},
              {-66, -9},
              {-66, -13},
              {-66, -26},
              {-66, -34}});
    g.endFill();
    // The soil shows through the mouth of the pot, above the rim's front.
    edged(g, SOIL);
    // A quadratic reaches only halfway to its control, so this patch spans about -40 to -31 at the
    // middle. Together with the rim it hides the stem's foot at y -30.
    curvesAt(g, {}, {-52, -34}, {{0, -46}, {52, -34}, {0, -28}, {-52, -34}});
    g.endFill();
}

void drawStem(native::Graphics& g, const Stem& stem) {
    // The same curve is stroked twice, dark and wide and then green and narrower, which leaves an
    // edge of 3 on either side.
    for (const auto& [width, colour] : {std::pair{13.0, clippen::EDGE}, std::pair{7.0, STEM}}) {
        stroke(g, width, colour);
        g.moveTo(stem.base.x, stem.base.y);
        g.curveTo(stem.control.x, stem.control.y, stem.tip.x, stem.tip.y);
    }
    g.lineStyle();
}

// A leaf drawn pointing up from its stalk at the local origin.
void drawLeaf(native::Graphics& g, const Place& p) {
    edged(g, LEAF);
    curvesAt(g, p, {0, 0}, {{-22, -14}, {-4, -42}, {0, -46}, {4, -42}, {22, -14}, {0, 0}});
    g.endFill();
    stroke(g, 3, LEAF_VEIN);
    const Vec from = p.at(0, -4);
    const Vec control = p.at(-3, -22);
    const Vec to = p.at(0, -36);
    g.moveTo(from.x, from.y);
    g.curveTo(control.x, control.y, to.x, to.y);
    g.lineStyle();
}

void drawLeaves(native::Graphics& g, const Stem& stem, int frame) {
    const double length = stemLength(frame);
    for (const Leaf& leaf : LEAVES) {
        // A leaf waits until the stem reaches 4 beyond its place, so the one at 58 needs a length
        // of 62. The sprout's pair at 12 passes from the start, as the stem is 20 long then.
        if (leaf.height > length - 4) {
            continue;
        }
        const double unfold = backOut(span(frame, leaf.unfoldFrom, leaf.unfoldFrom + 7));
        // The sprout's leaves are small and half open while the pot waits.
        const double size = leaf.height <= SPROUT ? lerp(0.6, 1, unfold) : lerp(0.1, 1, unfold);
        // Measured away from the stem, so side -1 opens to the left and 1 to the right.
        const double turn = leaf.height <= SPROUT ? lerp(28, 62, unfold) : lerp(5, 58, unfold);
        // The share shrinks as the stem lengthens, which keeps the leaf at a fixed height: 12 of
        // 20 is 0.6, and the leaf stays 12 above the base however long the stem gets.
        const double s = leaf.height / length;
        const Vec at = stem.at(s);
        drawLeaf(g,
                 {at.x, at.y, stem.lean(s) + leaf.side * turn, leaf.size * size, leaf.size * size});
    }
}

void drawPetal(native::Graphics& g, const Place& head, double angle, double reach, double length,
               double width) {
    // Turning about the head's centre and then drawing `reach` above it makes the petal point
    // outwards at `angle`.
    const Place petal = head.inner(0, 0, angle);
    edged(g, clippen::MOSSA_PINK);
    ellipseAt(g, petal, 0, -reach, width, length);
    g.endFill();
    flat(g, clippen::MOSSA_DEEP_PINK, 0.6);
    ellipseAt(g, petal, 0, -reach + length * 0.3, width * 0.35, length * 0.5);
    g.endFill();
}

void drawFace(native::Graphics& g, const Place& head, double r, double show) {
    const double a = show * 0.95;
    for (const double side : {-1.0, 1.0}) {
        const Vec eyeAt = head.at(side * r * 0.36, -r * 0.15);
        stroke(g, 3, clippen::EDGE, a);
        // Arc angles are in the clip's coordinates, so the head's tilt is added by hand. The eyes
        // arch over the top, through 270, and the mouth below runs through 90 to make a smile.
        clippen::arc(g, eyeAt.x, eyeAt.y, r * 0.16, 200 + head.degrees, 340 + head.degrees);
        const Vec cheek = head.at(side * r * 0.58, r * 0.25);
        flat(g, clippen::MOSSA_DEEP_PINK, 0.55 * show);
        clippen::ellipse(g, cheek.x, cheek.y, r * 0.15, r * 0.1, head.degrees);
        g.endFill();
    }
    const Vec mouth = head.at(0, r * 0.1);
    stroke(g, 3, clippen::EDGE, a);
    clippen::arc(g, mouth.x, mouth.y, r * 0.35, 25 + head.degrees, 155 + head.degrees);
    g.lineStyle();
}

void drawSepals(native::Graphics& g, const Place& top) {
    for (const double side : {-1.0, 1.0}) {
        edged(g, LEAF);
        ellipseAt(g, top, side * 9, -6, 7, 13, side * 50);
        g.endFill();
    }
}

// The closed bud: pink petals furled inside a green cup.
void drawBud(native::Graphics& g, const Place& top) {
    edged(g, clippen::MOSSA_PINK);
    curvesAt(
        g, top, {0, -4},
        {{-18, -10}, {-10, -26}, {-4, -36}, {0, -40}, {4, -36}, {10, -26}, {18, -10}, {0, -4}});
    g.endFill();
    stroke(g, 3, clippen::MOSSA_DEEP_PINK);
    // A single open curve, used as a crease between the furled petals; no fill is open at this
    // point.
    curvesAt(g, top, {0, -8}, {{-6, -22}, {0, -36}});
    g.lineStyle();
    for (const double side : {-1.0, 1.0}) {
        edged(g, LEAF);
        // Multiplying x by `side` draws the two halves of the cup as mirror images over the foot
        // of the petals.
        curvesAt(g, top, {0, 0}, {{side * 16, -2}, {side * 10, -20}, {side * 4, -10}, {0, 0}});
        g.endFill();
    }
}

// The bud swells at the stem's top, then its petals spread out round a smiling middle.
void drawFlower(native::Graphics& g, const Stem& stem, int frame) {
    const double bud = backOut(span(frame, BUD_FROM, BUD_FROM + 6));
    if (bud <= 0) {
        return;
    }
    const double open = span(frame, OPEN_FROM, OPEN_TO);
    const double bloom = backOut(open);
    const double nod = 7 * dampedSwing(span(frame, OPEN_TO - 2, 42), 1.5) * (open > 0 ? 1 : 0);
    const double tilt = stem.lean(1) + nod;
    // The bud's scale carries on into the flower, but its swelling ends on frame 22, before the
    // petals start to open.
    const Place top{stem.tip.x, stem.tip.y, tilt, bud, bud};
    if (open <= 0) {
        drawBud(g, top.inner(0, 0, 0, 1.3));
        return;
    }
    drawSepals(g, top);
    // The head's centre moves from 18 to 34 beyond the stem's tip, along the tilt, making room for
    // the petals as they spread.
    const Place head = top.inner(0, lerp(-18, -34, easeOut(open)));
    constexpr int PETALS = 7;
    for (int i = 0; i < PETALS; ++i) {
        // Closed petals fan out 9 degrees apart, from -27 to 27. Open ones stand a seventh of a
        // turn apart from -180, so petal 0 swings from -27 to point back along the stem and petal
        // 6 goes from 27 to about 129.
        const double closed = (i - PETALS / 2) * 9.0;
        const double angle = lerp(closed, 360.0 * i / PETALS - 180, easeOut(open));
        drawPetal(g, head, angle, lerp(10, 30, bloom), lerp(15, 22, bloom), lerp(8, 16, bloom));
    }
    const double middle = lerp(0, 24, bloom);
    // Until the middle is big enough to see, both it and the face are left out.
    if (middle <= 1) {
        return;
    }
    edged(g, clippen::YELLOW);
    const Vec centre = head.at(0, 0);
    g.drawCircle(centre.x, centre.y, middle);
    g.endFill();
    // The face fades in over the last three frames of the opening, 32 to 35.
    drawFace(g, head, middle, span(frame, OPEN_TO - 3, OPEN_TO));
}

void drawPlantFrame(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    const Stem stem = stemAt(frame);
    // Later parts cover earlier ones: leaf stalks and the flower's base lie over the stem, and the
    // pot over them all.
    drawStem(g, stem);
    drawLeaves(g, stem, frame);
    drawFlower(g, stem, frame);
    drawPot(g);
}

} // namespace

PotPlantFC::PotPlantFC() : clips::MovieClip(TOTAL_FRAMES, drawPlantFrame) {}

} // namespace app
