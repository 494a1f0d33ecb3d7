#pragma once
// The round buttons of the atlases: a coloured disc with a rim below and a white glyph (home,
// help, sound, done, close, save, back and the arrows); the pressed twin is lighter and sits
// lower.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen::texture {

void drawRoundButton(cairo_t* cr, const TextureSpec& spec);
void drawArrowPart(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen::texture
