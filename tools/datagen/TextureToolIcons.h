#pragma once
// The drawers' tool icons (brush, bucket, palette, the stamp toys, trumpet, wand, eraser, the
// sticker categories), and the home screen's brush and pencil.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen::texture {

void drawDrawerIcon(cairo_t* cr, const TextureSpec& spec);
void drawBrushShape(cairo_t* cr, const TextureSpec& spec);
void drawPencil(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen::texture
