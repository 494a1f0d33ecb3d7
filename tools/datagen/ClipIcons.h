#pragma once
// The drawer's icons of the characters' special tools and animated stickers, drawn from the
// very clips a tap on them lays on the canvas: the wand's star, the trumpet's note, a bubble,
// the splats, and each animated sticker in the pose it leaves in the picture. So the drawer
// shows what the child will get.

#include <cairo.h>

#include <string_view>

namespace datagen {

// Draws the icon `iconId` (its highlighted twin too) fitted into width x height stage units of
// `cr`. False, drawing nothing, when the id is no special tool's or animated sticker's icon.
bool drawClipIcon(cairo_t* cr, std::string_view iconId, double width, double height);

} // namespace datagen
