#pragma once
// The sticker drawer's icons: each image sticker's own picture (StickerImages), and the clip
// itself for the special tools and animated stickers (ClipIcons). A highlighted twin is the
// same picture in front of the selection glow.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen::texture {

void drawSticker(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen::texture
