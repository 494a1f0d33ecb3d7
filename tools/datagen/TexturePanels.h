#pragma once
// The flat pieces the screens are laid out with: paint splats, backing panels, the lower
// drawer's wavy edge and handle, the help pages' dots and the captions' speech bubbles.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen::texture {

void drawSplat(cairo_t* cr, const TextureSpec& spec);
void drawPanel(cairo_t* cr, const TextureSpec& spec);
void drawCurve(cairo_t* cr, const TextureSpec& spec);
void drawCurveLine(cairo_t* cr, const TextureSpec& spec);
void drawHandle(cairo_t* cr, const TextureSpec& spec);
void drawDot(cairo_t* cr, const TextureSpec& spec);
// The speech bubble of a caption, its tail towards the character who speaks; CaptionArt
// writes the name in it.
void drawCaption(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen::texture
