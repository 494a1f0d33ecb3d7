#pragma once
// The drawings of the atlas textures. The atlas writer hands each texture its own surface; the
// drawing fills it in stage units, so one drawing serves every multiplier. Each style of the
// table is drawn by its family (TextureButtons, TextureCharacters, TexturePanels, TextureRoom,
// TextureStickers, TextureToolIcons), all from the shapes of TextureShapes.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen {

// Draws the texture onto `cr`, whose user space is the texture's `width` × `height` stage
// units. Depends on nothing but the spec, so every run draws the same pixels.
void drawTexture(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen
