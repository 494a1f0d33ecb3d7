#pragma once
// The brush and paint-tin icons of the lower drawer's lists, drawn as the layers the lists lay
// over each other. The brush list puts the fill over the brush shape, 10 units right of and above
// it, and tints the plain fill with the brush's colour; the tin list centres the tin, its
// outline tinted with the tin's outline colour and its paint tinted with the fill colour. So
// every tinted layer is drawn in white and light greys, which a tint turns into exactly its
// colour with a little shading, and the parts that keep their own colours lie in the untinted
// layer. The glow twins ("…brush_shape0002", "…bucket0002") are the same brush and tin in front
// of the selection glow.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

namespace datagen::texture {

// "drawer_lower_tools_brush_shape0001" and "…0002", "…_brush_fill_fill" and "…_fill_rainbow".
void drawBrushLayer(cairo_t* cr, const TextureSpec& spec);
// "drawer_lower_tools_bucket0001" to "…0004": the tin, the tin with glow, its outline, its paint.
void drawTinLayer(cairo_t* cr, const TextureSpec& spec);

} // namespace datagen::texture
