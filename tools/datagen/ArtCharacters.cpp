#include "tools/datagen/ArtCharacters.h"

#include "app/assets/clips/characters/CharacterPen.h"
#include "tools/datagen/VectorPaint.h"

#include <algorithm>

namespace datagen {
namespace {

using app::Character;
using app::CharacterPen;

// The edge's width in stage units for each unit of body height, and the thinnest edge, so the
// lines of a colouring-in page and of small stickers stay as bold as the rest of the picture.
constexpr double LINE_PER_SIZE = 0.012;
constexpr double MIN_LINE = 4.0;
constexpr double ARMS_UP = 150;

double edgeFor(double size) {
    return std::max(MIN_LINE, size * LINE_PER_SIZE);
}

app::CharacterInk inkOf(const ArtPainter& painter) {
    return painter.ink() == Ink::Outline ? app::CharacterInk::Outline : app::CharacterInk::Colour;
}

void drawStanding(ArtPainter& painter, Character who, const ArtPose& art) {
    app::CharacterPose pose;
    pose.x = art.x;
    pose.y = art.y + CharacterPen::centreHeight(who, art.size);
    pose.size = art.size;
    pose.feet = art.feet;
    if (art.armsUp) {
        pose.leftArm = ARMS_UP;
        pose.rightArm = ARMS_UP;
    }
    native::Graphics drawing;
    CharacterPen(drawing, inkOf(painter), edgeFor(art.size)).draw(who, pose);
    paintVectors(painter.cr(), drawing, inkOf(painter));
}

void drawHead(ArtPainter& painter, Character who, double x, double y, double size) {
    native::Graphics drawing;
    CharacterPen(drawing, inkOf(painter), edgeFor(size)).drawHead(who, x, y, size);
    paintVectors(painter.cr(), drawing, inkOf(painter));
}

} // namespace

void drawMossa(ArtPainter& painter, const ArtPose& pose) {
    drawStanding(painter, Character::Mossa, pose);
}

void drawTibbet(ArtPainter& painter, const ArtPose& pose) {
    drawStanding(painter, Character::Tibbet, pose);
}

void drawMossaFace(ArtPainter& painter, double x, double y, double size) {
    drawHead(painter, Character::Mossa, x, y + size * 0.08, size * 0.78);
}

void drawTibbetFace(ArtPainter& painter, double x, double y, double size) {
    drawHead(painter, Character::Tibbet, x, y + size * 0.1, size * 0.72);
}

} // namespace datagen
