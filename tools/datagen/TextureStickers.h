#pragma once
// The sticker drawer's icons: a shape with a face for each image sticker, and the clip itself
// for the special tools and animated stickers (ClipIcons).

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen::texture {

void drawSticker(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen::texture
