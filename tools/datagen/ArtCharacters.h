#pragma once
// The app's two characters, drawn from shapes so the drawings, stickers and launch images all
// show the same pair: Mossa, a round pink creature with small round ears, and Tibbet, a taller
// blue one with a tuft of three curls on its head. Both have big eyes and a wide smile.
//
// Each is drawn around its body's centre; `size` is the body's height in stage units (the feet
// and ears reach a little beyond it). In outline ink they come out as a colouring-in page.

#include "tools/datagen/ArtPainter.h"

namespace datagen {

struct CharacterPose {
    double x = 0;
    double y = 0;
    double size = 200;
    bool armsUp = false; // both arms raised (cheering, holding something up)
    bool feet = true;    // false when something else stands in for the feet (skates)
};

void drawMossa(ArtPainter& painter, const CharacterPose& pose);
void drawTibbet(ArtPainter& painter, const CharacterPose& pose);

// Only the heads, for icons and stickers: centred on (x, y), `size` across.
void drawMossaFace(ArtPainter& painter, double x, double y, double size);
void drawTibbetFace(ArtPainter& painter, double x, double y, double size);

} // namespace datagen
