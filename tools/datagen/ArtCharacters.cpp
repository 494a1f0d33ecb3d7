/*
 * Builds both characters from overlapping ellipses and circles in a local frame scaled to the
 * wanted size. Painting order makes the picture: feet, then ears or tuft, then the body with its
 * face, then the arms, each covering part of what came before. The full figures and the face-only
 * versions share the same head code, so a change there shows in both.
 */
#include "tools/datagen/ArtCharacters.h"

#include <algorithm>

namespace datagen {
namespace {

constexpr std::uint32_t MOSSA_PINK = 0xF78FBF;
constexpr std::uint32_t MOSSA_EDGE = 0x8A2C5C;
constexpr std::uint32_t MOSSA_CHEEK = 0xF35D9C;
constexpr std::uint32_t TIBBET_BLUE = 0x6CC3E6;
constexpr std::uint32_t TIBBET_EDGE = 0x1F4E6B;
constexpr std::uint32_t TIBBET_TUFT = 0x43AECE;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t PUPIL = 0x1A1A1A;
// Stroke width in stage units for each unit of body height, and the thinnest stroke, so small
// stickers keep a visible edge.
constexpr double LINE_PER_SIZE = 0.012;
// Takes over for bodies less than about 333 units high.
constexpr double MIN_LINE = 4.0;

// Works in a frame where the body is 200 units high, centred on the origin.
class Frame {
public:
    // `_state` is initialised before the translate and scale, so it holds the painter as the
    // caller left it. `size` must be above zero, since it is used as a scale and a divisor.
    Frame(ArtPainter& painter, double x, double y, double size) : _state(painter) {
        cairo_translate(painter.cr(), x, y);
        cairo_scale(painter.cr(), size / 200, size / 200);
        const double stroke = std::max(MIN_LINE, size * LINE_PER_SIZE);
        // The width is divided by the scale just applied. At size 820 the stroke is 9.84 stage
        // units, set here as 2.4, which the scale of 4.1 brings back to 9.84.
        painter.setLineWidth(stroke * 200 / size);
    }

private:
    PainterState _state;
};

void eyes(ArtPainter& p, double spread, double y, double rx, double ry) {
    for (const double side : {-1.0, 1.0}) {
        p.ellipse(side * spread, y, rx, ry);
        p.shape(WHITE);
        // The shift by -rx turns both pupils towards the nose: with a spread of 36 and an rx of 24
        // they sit at 32.4 on either side.
        p.circle(side * spread + side * -rx * 0.15, y + ry * 0.25, rx * 0.5);
        p.solid(PUPIL);
        p.circle(side * spread + side * -rx * 0.3, y + ry * 0.05, rx * 0.18);
        p.gleam();
    }
}

void mossaHead(ArtPainter& p, bool withBody) {
    p.setEdge(MOSSA_EDGE);
    for (const double side : {-1.0, 1.0}) {
        // The ears are centred about 101 units from the middle, almost on the rim of the head, so
        // the head drawn next hides their inner halves.
        p.circle(side * 62, -80, 28);
        p.shape(MOSSA_PINK);
        p.circle(side * 62, -80, 13);
        p.tint(MOSSA_CHEEK);
    }
    p.circle(0, 0, 100);
    p.shape(MOSSA_PINK);
    eyes(p, 36, -22, 24, 30);
    for (const double side : {-1.0, 1.0}) {
        p.ellipse(side * 62, 22, 15, 9);
        p.tint(MOSSA_CHEEK);
    }
    p.smile(0, 28, 50, withBody ? 26 : 30);
    p.line();
}

void tibbetHead(ArtPainter& p) {
    p.setEdge(TIBBET_EDGE);
    for (const double side : {-1.0, 0.0, 1.0}) {
        p.ellipse(side * 26, -112 + (side == 0 ? -8 : 4), 16, 30, side * 0.5);
        p.shape(TIBBET_TUFT);
    }
    p.ellipse(0, 0, 88, 105);
    p.shape(TIBBET_BLUE);
    eyes(p, 34, -30, 26, 32);
    p.ellipse(0, 8, 12, 8);
    p.solid(TIBBET_EDGE);
    p.smile(0, 30, 56, 28);
    p.line();
}

void limbs(ArtPainter& p, std::uint32_t colour, double bodyHalfWidth, const CharacterPose& pose,
           bool feetOnly) {
    // Called twice for a figure: the feet go in before the body, which then covers their tops, and
    // the arms after it, so they lie in front.
    if (feetOnly) {
        if (!pose.feet) {
            return;
        }
        for (const double side : {-1.0, 1.0}) {
            p.ellipse(side * 42, 98, 36, 20);
            p.shape(colour);
        }
        return;
    }
    for (const double side : {-1.0, 1.0}) {
        if (pose.armsUp) {
            p.ellipse(side * (bodyHalfWidth + 8), -40, 16, 34, side * 0.6);
        } else {
            p.ellipse(side * (bodyHalfWidth + 2), 36, 16, 32, -side * 0.5);
        }
        p.shape(colour);
    }
}

} // namespace

void drawMossa(ArtPainter& painter, const CharacterPose& pose) {
    // The frame needs a name: an unnamed temporary would end before anything was drawn.
    const Frame frame(painter, pose.x, pose.y, pose.size);
    // The feet are drawn before mossaHead() sets the edge, so it is set here too.
    painter.setEdge(MOSSA_EDGE);
    limbs(painter, MOSSA_PINK, 96, pose, true);
    mossaHead(painter, true);
    limbs(painter, MOSSA_PINK, 96, pose, false);
}

void drawTibbet(ArtPainter& painter, const CharacterPose& pose) {
    const Frame frame(painter, pose.x, pose.y, pose.size);
    painter.setEdge(TIBBET_EDGE);
    limbs(painter, TIBBET_BLUE, 84, pose, true);
    tibbetHead(painter);
    limbs(painter, TIBBET_BLUE, 84, pose, false);
}

void drawMossaFace(ArtPainter& painter, double x, double y, double size) {
    const Frame frame(painter, x, y + size * 0.08, size * 0.78);
    mossaHead(painter, false);
}

void drawTibbetFace(ArtPainter& painter, double x, double y, double size) {
    // Shrunk and lowered to make room for the tuft: at size 200 the shapes run from 88 above y to
    // 95.6 below it.
    const Frame frame(painter, x, y + size * 0.1, size * 0.72);
    tibbetHead(painter);
}

} // namespace datagen
