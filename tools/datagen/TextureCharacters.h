#pragma once
// The characters of the atlases: Mossa, Tibbet and the three friends of the done room, drawn by
// the characters' own pen (app/assets/clips/characters), so the atlases show the very figures
// of the clips. Each sequence animates what its name says: the home buttons' snort, the done
// room's cheers and the side menu's hop and wave; frame 1 is the pose at rest, and the last
// frame comes back to it.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen::texture {

void drawCharacter(cairo_t* cr, const TextureSpec& spec);
// A rainbow arch over the two leads.
void drawLogo(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen::texture
