/*
 * Routes one texture to the function that draws it, chosen by the style in its spec alone. Each
 * drawing gets the same context and the whole spec, and reads from it what it needs, such as the
 * name, glyph, size or frame. The context's state is saved before the drawing and restored after
 * it, so a drawing may change the transform, clip, colour or line settings freely.
 */
#include "tools/datagen/TextureArt.h"

#include "tools/datagen/TextureArtIcons.h"
#include "tools/datagen/TextureButtons.h"
#include "tools/datagen/TextureCharacters.h"
#include "tools/datagen/TextureLowerTools.h"
#include "tools/datagen/TexturePanels.h"
#include "tools/datagen/TextureRoom.h"
#include "tools/datagen/TextureStickers.h"
#include "tools/datagen/TextureToolIcons.h"

namespace datagen {

void drawTexture(cairo_t* cr, const TextureSpec& spec) {
    // Several drawings count on this pair: drawArrowPart, for one, leaves round caps and joins set
    // when it returns.
    cairo_save(cr);
    // A new style needs its own case here; without one the switch falls through, nothing is drawn
    // and no error is raised.
    switch (spec.style) {
    case TextureStyle::RoundButton:
        texture::drawRoundButton(cr, spec);
        break;
    case TextureStyle::ArrowPart:
        texture::drawArrowPart(cr, spec);
        break;
    case TextureStyle::DrawerIcon:
        texture::drawDrawerIcon(cr, spec);
        break;
    case TextureStyle::ArtIcon:
        texture::drawArtIcon(cr, spec);
        break;
    case TextureStyle::CharacterFace:
        texture::drawCharacter(cr, spec);
        break;
    case TextureStyle::Splat:
        texture::drawSplat(cr, spec);
        break;
    case TextureStyle::Panel:
        texture::drawPanel(cr, spec);
        break;
    case TextureStyle::PictureFrame:
        texture::drawPictureFrame(cr, spec);
        break;
    case TextureStyle::Chair:
        texture::drawChair(cr, spec);
        break;
    case TextureStyle::Table:
        texture::drawTable(cr, spec);
        break;
    case TextureStyle::Logo:
        texture::drawLogo(cr, spec);
        break;
    case TextureStyle::Curve:
        texture::drawCurve(cr, spec);
        break;
    case TextureStyle::CurveLine:
        texture::drawCurveLine(cr, spec);
        break;
    case TextureStyle::Handle:
        texture::drawHandle(cr, spec);
        break;
    case TextureStyle::Dot:
        texture::drawDot(cr, spec);
        break;
    case TextureStyle::Caption:
        texture::drawCaption(cr, spec);
        break;
    case TextureStyle::Sticker:
        texture::drawSticker(cr, spec);
        break;
    case TextureStyle::BrushShape:
        texture::drawBrushShape(cr, spec);
        break;
    // For its fill and rainbow layers this drawing moves and turns the user space without a save
    // of its own, so the restore below is what undoes it.
    case TextureStyle::BrushLayer:
        texture::drawBrushLayer(cr, spec);
        break;
    case TextureStyle::TinLayer:
        texture::drawTinLayer(cr, spec);
        break;
    case TextureStyle::Pencil:
        texture::drawPencil(cr, spec);
        break;
    }
    cairo_restore(cr);
}

} // namespace datagen
