#pragma once
// The done room's furniture: the picture frame, the chairs and the tables.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen::texture {

void drawPictureFrame(cairo_t* cr, const TextureSpec& spec);
void drawChair(cairo_t* cr, const TextureSpec& spec);
void drawTable(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen::texture
