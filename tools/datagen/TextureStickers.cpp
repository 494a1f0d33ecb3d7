#include "tools/datagen/TextureStickers.h"

#include "tools/datagen/ArtPainter.h"
#include "tools/datagen/ArtSizes.h"
#include "tools/datagen/ClipIcons.h"
#include "tools/datagen/StickerImages.h"
#include "tools/datagen/TextureShapes.h"

#include <algorithm>

namespace datagen::texture {

namespace {

// The share of the icon's side the sticker fills: room for its edge and the drawer's bob.
constexpr double STICKER_FILL = 0.86;

// The sticker's own picture shrunk into the icon, drawn by the sticker's drawing itself, so the
// drawer shows exactly what a tap puts on the canvas.
void stickerPicture(cairo_t* cr, const StickerDesign& sticker, double w, double h) {
    const double side = std::max(STICKER_SIZE.width, STICKER_SIZE.height);
    const double fit = std::min(w, h) * STICKER_FILL / side;
    cairo_save(cr);
    cairo_translate(cr, (w - STICKER_SIZE.width * fit) / 2, (h - STICKER_SIZE.height * fit) / 2);
    cairo_scale(cr, fit, fit);
    {
        ArtPainter painter(cr, Ink::Colour);
        sticker.draw(painter);
    }
    cairo_restore(cr);
}

} // namespace

void drawSticker(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const auto picture = [&] {
        // The special tools and animated stickers show the clip a tap on them lays.
        if (spec.glyph == "special") {
            drawClipIcon(cr, spec.name, w, h);
        } else if (const StickerDesign* sticker = stickerForIcon(spec.name)) {
            stickerPicture(cr, *sticker, w, h);
        }
    };
    isHighlighted(spec) ? drawSelected(cr, w, h, picture) : picture();
}

} // namespace datagen::texture
