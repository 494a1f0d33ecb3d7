#pragma once
// The art list's icons: each outline drawing and background picture of the art folder shrunk
// onto a card, drawn by the picture's own drawing (ArtDrawings), so the list shows the very page
// or scene that a tap lays on the canvas. "art_icon0001" to "…0004" are the drawings in the
// boot's order (the blank page first), "…0005" to "…0007" the backgrounds.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen::texture {

void drawArtIcon(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen::texture
