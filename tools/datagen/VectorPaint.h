#pragma once
// Lays a native vector drawing (what the characters' pen draws for the clips) into a picture of
// the generator, so the atlases, drawings, stickers and launch images show the very shapes the
// clips show. In colour ink the drawing is painted as it is. In outline ink it becomes a piece of
// a colouring-in page: its white turns clear and its black stays, and, as with ArtPainter's
// outlines, it hides the lines of what lies under it.

#include "app/assets/clips/characters/CharacterPen.h"
#include "platform/native/Graphics.h"

#include <cairo.h>

namespace datagen {

// Paints `drawing`, laid out in the user space of `cr`, onto the target of `cr`.
void paintVectors(cairo_t* cr, const native::Graphics& drawing, app::CharacterInk ink);

} // namespace datagen
