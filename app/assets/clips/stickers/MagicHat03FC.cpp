/*
 * Grows a bunch of five flowers out of the magic hat, each a curved stem with a leaf and a bloom
 * at its tip. drawHatFrame calls drawBunch with the hat's opening and t, the progress of the rise,
 * and each flower takes its own timing from t and its starts value. y grows downward, so points
 * above the opening are negative.
 */
#include "app/assets/clips/stickers/MagicHat03FC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/stickers/TibbetStickerKit.h"

#include <array>

namespace app {

namespace {

using namespace tibbetsticker;

constexpr uint32_t STEM = 0x4FA83F;
constexpr uint32_t LEAF = 0x6CCB4E;
constexpr double BLOOM_SCALE = 1.15;

enum class Bloom { Daisy, Round, Tulip };

// One flower, relative to the opening's centre: the stem's foot, bend and tip, and its bloom.
struct Flower {
    double footX;
    double bendX, bendY;
    double tipX, tipY;
    Bloom bloom;
    uint32_t petals;
    uint32_t heart;
    // The bloom is fully open 0.55 later, so this must not exceed 0.45 if it is to finish; the
    // latest here, 0.1, is done at 0.65.
    double starts; // when, within the rise, the stem starts to grow
};

constexpr std::array<Flower, 5> BUNCH = {{
    {-18, -40, -40, -78, -86, Bloom::Round, clippen::RED, clippen::YELLOW, 0.0},
    {-8, -20, -70, -34, -128, Bloom::Daisy, clippen::WHITE, clippen::YELLOW, 0.06},
    {0, 4, -80, 6, -146, Bloom::Tulip, clippen::ORANGE, clippen::ORANGE, 0.0},
    {10, 24, -70, 44, -122, Bloom::Round, clippen::TIBBET_BLUE, clippen::WHITE, 0.1},
    {18, 44, -36, 82, -80, Bloom::Daisy, clippen::YELLOW, clippen::ORANGE, 0.04},
}};

clippen::Vec along(double fromX, double fromY, double toX, double toY, double t) {
    return {lerp(fromX, toX, t), lerp(fromY, toY, t)};
}

void drawStem(native::Graphics& g, const HatOpening& o, const Flower& f, double grown) {
    const clippen::Vec foot{o.x + f.footX, o.y + 30};
    // Bend and tip move out from the foot by the same share, so a half-grown stem is the full
    // curve at half size.
    const clippen::Vec bend = along(foot.x, foot.y, o.x + f.bendX, o.y + f.bendY, grown);
    const clippen::Vec tip = along(foot.x, foot.y, o.x + f.tipX, o.y + f.tipY, grown);
    // The order matters: the green line, 5 wide, goes over the edge line, 10 wide, and leaves 2.5
    // of outline on either side.
    for (const auto& [width, colour] : {std::pair{10.0, clippen::EDGE}, std::pair{5.0, STEM}}) {
        stroke(g, width, colour);
        g.moveTo(foot.x, foot.y);
        g.curveTo(bend.x, bend.y, tip.x, tip.y);
    }
}

void drawLeaf(native::Graphics& g, const HatOpening& o, const Flower& f, double grown) {
    // The leaf's place doesn't move with the stem, so it waits until the tip has climbed past. For
    // the second flower at 0.6 the tip is at 30 - 158 * 0.6, about -65, and the leaf at 30 - 100 *
    // 0.75 = -45.
    if (grown < 0.6) {
        return;
    }
    const double size = easeOut(phase(grown, 0.6, 1));
    const double side = f.tipX < 0 ? -1 : 1;
    const double x = o.x + lerp(f.footX, f.bendX, 0.75) + side * 10;
    const double y = o.y + lerp(30, f.bendY, 0.75);
    edged(g, LEAF);
    clippen::ellipse(g, x, y, 16 * size, 7 * size, side * -35);
    g.endFill();
}

void drawBloom(native::Graphics& g, double x, double y, const Flower& f, double open) {
    const double s = open;
    switch (f.bloom) {
    case Bloom::Daisy:
        for (int i = 0; i < 8; ++i) {
            // Petals reach in to 16 - 11 = 5 units from the middle, so the heart of radius 9,
            // drawn after them, covers their inner ends.
            const clippen::Vec at = towards(x, y, 45.0 * i, 16 * s);
            edged(g, f.petals);
            clippen::ellipse(g, at.x, at.y, 11 * s, 6 * s, 45.0 * i);
            g.endFill();
        }
        edged(g, f.heart);
        g.drawCircle(x, y, 9 * s);
        g.endFill();
        break;
    case Bloom::Round:
        edged(g, f.petals);
        clippen::blob(g, x, y, 24 * s, 6, 0.3, 15);
        g.endFill();
        edged(g, f.heart);
        g.drawCircle(x, y, 9 * s);
        g.endFill();
        break;
    case Bloom::Tulip:
        edged(g, f.petals);
        g.moveTo(x - 18 * s, y - 16 * s);
        g.lineTo(x - 9 * s, y - 6 * s);
        g.lineTo(x, y - 20 * s);
        g.lineTo(x + 9 * s, y - 6 * s);
        g.lineTo(x + 18 * s, y - 16 * s);
        g.curveTo(x + 20 * s, y + 18 * s, x, y + 16 * s);
        g.curveTo(x - 20 * s, y + 18 * s, x - 18 * s, y - 16 * s);
        g.endFill();
        flat(g, clippen::WHITE, 0.45);
        clippen::ellipse(g, x - 8 * s, y + 2 * s, 3.5 * s, 8 * s, 10);
        g.endFill();
        break;
    }
}

void drawBunch(native::Graphics& g, const HatOpening& o, double t, int) {
    for (const Flower& f : BUNCH) {
        const double grown = easeOut(phase(t, f.starts, f.starts + 0.35));
        if (grown <= 0) {
            continue;
        }
        drawStem(g, o, f, grown);
        drawLeaf(g, o, f, grown);
    }
    // Blooms get a second pass so that no later flower's stem or leaf crosses them. grown must be
    // worked out as in the first pass, or the bloom would leave its stem.
    for (const Flower& f : BUNCH) {
        const double grown = easeOut(phase(t, f.starts, f.starts + 0.35));
        const double open = backOut(phase(t, f.starts + 0.25, f.starts + 0.55));
        if (grown <= 0) {
            continue;
        }
        // A closed bud rides up on the stem until the bloom opens.
        const clippen::Vec tip = along(o.x + f.footX, o.y + 30, o.x + f.tipX, o.y + f.tipY, grown);
        if (open <= 0) {
            edged(g, LEAF);
            clippen::ellipse(g, tip.x, tip.y, 7, 10);
            g.endFill();
            continue;
        }
        // The scale starts near 1.15 * 0.3 = 0.345, giving a round bloom a radius of about 8,
        // close to the bud it replaces.
        drawBloom(g, tip.x, tip.y, f, BLOOM_SCALE * (0.3 + 0.7 * open));
    }
}

// With no second function, nothing is drawn over the hat's front, so the stems' feet stay behind
// it.
constexpr HatTrick FLOWERS{drawBunch, nullptr};

} // namespace

MagicHat03FC::MagicHat03FC()
    : clips::MovieClip(TOTAL_FRAMES, [](clips::MovieClip& clip, int frame) {
          drawHatFrame(clip.graphics(), frame, FLOWERS);
      }) {}

} // namespace app
