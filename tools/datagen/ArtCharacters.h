#pragma once
// The app's two characters in the generated pictures (the outline drawings, the stickers and
// the launch images), drawn by the characters' own pen (app/assets/clips/characters), so these
// pictures show the very Mossa and Tibbet of the clips and the atlases. In outline ink they come
// out as a colouring-in page.

#include "tools/datagen/ArtPainter.h"

namespace datagen {

// A character standing in a picture: (x, y) is the middle of its body, `size` the body's height
// in stage units (the feet and ears reach a little beyond it).
struct ArtPose {
    double x = 0;
    double y = 0;
    double size = 200;
    bool armsUp = false; // both arms raised (cheering, holding something up)
    bool feet = true;    // false when something else stands in for the feet (skates)
};

void drawMossa(ArtPainter& painter, const ArtPose& pose);
void drawTibbet(ArtPainter& painter, const ArtPose& pose);

// Only the heads, for icons and stickers: centred on (x, y), `size` across.
void drawMossaFace(ArtPainter& painter, double x, double y, double size);
void drawTibbetFace(ArtPainter& painter, double x, double y, double size);

} // namespace datagen
