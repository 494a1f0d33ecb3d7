#include "tools/datagen/TextureArtIcons.h"

#include "tools/datagen/ArtDrawings.h"
#include "tools/datagen/ArtPainter.h"
#include "tools/datagen/ArtSizes.h"
#include "tools/datagen/TextureShapes.h"

#include <algorithm>

namespace datagen::texture {

namespace {

// The card's margin inside the texture and its corner, as shares of the texture's height.
constexpr double MARGIN = 0.05;
constexpr double CORNER = 0.08;
constexpr double EDGE = 0.03;
// A drawing keeps a little white paper round it; a background covers the whole card.
constexpr double PAPER = 0.92;

// `picture`, `size` stage units large, scaled into the card: wholly inside it (`cover` false)
// or covering it.
void pictureOnCard(cairo_t* cr, const ArtPicture& picture, StageSize size, Ink ink, double x,
                   double y, double w, double h, bool cover) {
    const double sx = w / size.width;
    const double sy = h / size.height;
    const double fit = cover ? std::max(sx, sy) : std::min(sx, sy) * PAPER;
    // An outline page clears the inside of its shapes: drawn in a group of its own, it clears
    // nothing of the card's white.
    cairo_push_group(cr);
    cairo_translate(cr, x + (w - size.width * fit) / 2, y + (h - size.height * fit) / 2);
    cairo_scale(cr, fit, fit);
    {
        ArtPainter painter(cr, ink);
        picture.draw(painter);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

} // namespace

void drawArtIcon(cairo_t* cr, const TextureSpec& spec) {
    const double w = spec.width;
    const double h = spec.height;
    const double x = w * MARGIN;
    const double y = h * MARGIN;
    const double cw = w - 2 * x;
    const double ch = h - 2 * y;
    roundedRect(cr, x, y, cw, ch, h * CORNER);
    setColour(cr, WHITE);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRect(cr, x, y, cw, ch, h * CORNER);
    cairo_clip(cr);
    const auto drawings = artDrawings();
    const auto backgrounds = artBackgrounds();
    const auto index = std::size_t(spec.frame);
    if (index < drawings.size()) {
        pictureOnCard(cr, drawings[index], DRAWING_SIZE, Ink::Outline, x, y, cw, ch, false);
    } else if (index - drawings.size() < backgrounds.size()) {
        pictureOnCard(cr, backgrounds[index - drawings.size()], BACKGROUND_SIZE, Ink::Colour, x, y,
                      cw, ch, true);
    }
    cairo_restore(cr);
    roundedRect(cr, x, y, cw, ch, h * CORNER);
    setColour(cr, INK);
    cairo_set_line_width(cr, h * EDGE);
    cairo_stroke(cr);
}

} // namespace datagen::texture
