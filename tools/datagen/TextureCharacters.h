#pragma once
// The characters of the atlases: Mossa, Tibbet and the three friends of the done room, over
// the frames of their sequences, and the logo they stand under.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen::texture {

// The character bounces over its frames and blinks on a few of them; the snort frames squash
// and open the mouth in the middle of the clip.
void drawCharacter(cairo_t* cr, const TextureSpec& spec);
// A rainbow arch over the two lead characters.
void drawLogo(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen::texture
