#include "tools/datagen/TextureStickers.h"

#include "tools/datagen/TextureShapes.h"

#include "tools/datagen/ClipIcons.h"

#include <cmath>
#include <string_view>

namespace datagen::texture {

namespace {

// One shape of the sticker icons, picked by the icon's number.
void stickerShape(cairo_t* cr, int index, double cx, double cy, double s, std::uint32_t colour) {
    switch (index % 6) {
    case 0:
        star(cr, cx, cy, s * 0.42, 5);
        break;
    case 1:
        heart(cr, cx, cy, s * 0.36);
        break;
    case 2:
        for (int i = 0; i < 5; ++i) {
            const double a = 2 * PI * double(i) / 5 - PI / 2;
            circle(cr, cx + s * 0.2 * std::cos(a), cy + s * 0.2 * std::sin(a), s * 0.16);
        }
        break;
    case 3:
        circle(cr, cx - s * 0.18, cy + s * 0.05, s * 0.2);
        circle(cr, cx + s * 0.05, cy - s * 0.08, s * 0.25);
        circle(cr, cx + s * 0.25, cy + s * 0.08, s * 0.17);
        break;
    case 4:
        cairo_save(cr);
        cairo_translate(cr, cx, cy - s * 0.05);
        cairo_scale(cr, 0.8, 1.0);
        circle(cr, 0, 0, s * 0.34);
        cairo_restore(cr);
        cairo_move_to(cr, cx, cy + s * 0.29);
        cairo_line_to(cr, cx - s * 0.05, cy + s * 0.4);
        cairo_line_to(cr, cx + s * 0.05, cy + s * 0.4);
        cairo_close_path(cr);
        break;
    default:
        star(cr, cx, cy, s * 0.42, 8);
        break;
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillAndOutline(cr, colour, s * 0.035);
}

} // namespace

void drawSticker(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const double s = std::min(w, h);
    if (isHighlighted(spec)) {
        glow(cr, w / 2, h / 2, s * 0.5);
    }
    const std::string_view name = spec.name;
    const bool mossa = name.find("mossa") != std::string_view::npos;
    const bool tibbet = name.find("tibbet") != std::string_view::npos;
    const int index = spec.frameCount > 1 ? spec.frame : trailingNumber(name) - 1;
    // The special tools and animated stickers show the clip a tap on them lays.
    if (spec.glyph == "special" && drawClipIcon(cr, spec.name, w, h)) {
        return;
    }
    const std::uint32_t colour = mossa    ? PALETTE[std::size_t(index % 2 == 0 ? 0 : 5)]
                                 : tibbet ? PALETTE[std::size_t(index % 2 == 0 ? 1 : 3)]
                                          : PALETTE[std::size_t(index % int(PALETTE.size()))];
    stickerShape(cr, index + (mossa ? 1 : tibbet ? 2 : 0), w / 2, h / 2, s, colour);
    faceFeatures(cr, w / 2, h / 2, s * 0.17, index % 4 == 3, 0.0);
}

} // namespace datagen::texture
