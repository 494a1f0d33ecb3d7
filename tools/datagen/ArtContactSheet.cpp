/*
 * Lays out small copies of the artwork on one grey sheet of fixed size. A running x places the
 * drawings and then the backgrounds along the top row, the stickers follow in a grid, and one
 * launch picture goes beneath them. Each picture is drawn by its usual code in its own stage
 * units, and tile() supplies the placing, scaling and clipping.
 */
#include "tools/datagen/ArtContactSheet.h"

#include "tools/datagen/ArtDrawings.h"
#include "tools/datagen/ArtPainter.h"
#include "tools/datagen/ArtSizes.h"
#include "tools/datagen/LaunchImages.h"
#include "tools/datagen/StickerImages.h"

namespace datagen {
namespace {

constexpr int SHEET_WIDTH = 1400;
constexpr int SHEET_HEIGHT = 720;
constexpr double GAP = 12;
constexpr double PICTURE_SCALE = 0.1;
constexpr double STICKER_SCALE = 0.375;
constexpr int STICKERS_A_ROW = 13;
constexpr double LAUNCH_WIDTH = 300;

// Draws one picture into a group of its own, so an outline page's clearing stays inside it.
// A picture fills only its own stage size, even one that floods its whole frame.
void tile(ArtPainter& sheet, double x, double y, double scale, StageSize size, Ink ink,
          void (*draw)(ArtPainter&)) {
    const PainterState kept(sheet);
    cairo_translate(sheet.cr(), x, y);
    cairo_scale(sheet.cr(), scale, scale);
    // Given in stage units, so it must follow the scale. The clip is set before the group opens
    // and still limits the final paint.
    cairo_rectangle(sheet.cr(), 0, 0, size.width, size.height);
    cairo_clip(sheet.cr());
    cairo_push_group(sheet.cr());
    sheet.setInk(ink);
    draw(sheet);
    cairo_pop_group_to_source(sheet.cr());
    cairo_paint(sheet.cr());
}

void whiteBox(ArtPainter& sheet, double x, double y, double w, double h) {
    cairo_rectangle(sheet.cr(), x, y, w, h);
    sheet.setColour(0xFFFFFF);
    cairo_fill(sheet.cr());
}

} // namespace

std::shared_ptr<native::BitmapData> drawArtContactSheet() {
    ArtPainter sheet(SHEET_WIDTH, SHEET_HEIGHT, false, 1, Ink::Colour);
    sheet.flood(0xD8D8D8);
    double x = GAP;
    const double drawingW = DRAWING_SIZE.width * PICTURE_SCALE;
    const double drawingH = DRAWING_SIZE.height * PICTURE_SCALE;
    for (const ArtPicture& drawing : artDrawings()) {
        // Outline drawings have no ground of their own, so without the box the grey would show
        // through.
        whiteBox(sheet, x, GAP, drawingW, drawingH);
        tile(sheet, x, GAP, PICTURE_SCALE, DRAWING_SIZE, Ink::Outline, drawing.draw);
        x += drawingW + GAP;
    }
    for (const ArtPicture& background : artBackgrounds()) {
        tile(sheet, x, GAP, PICTURE_SCALE, BACKGROUND_SIZE, Ink::Colour, background.draw);
        x += BACKGROUND_SIZE.width * PICTURE_SCALE + GAP;
    }
    // Only the drawings' height counts here, so a taller background would run into the stickers.
    const double top = drawingH + 2 * GAP;
    const double stickerSide = STICKER_SIZE.width * STICKER_SCALE;
    int index = 0;
    for (const StickerDesign& sticker : stickerDesigns()) {
        // Sticker 15 lands in column 2 of row 1, both counted from zero.
        const double sx = GAP + (index % STICKERS_A_ROW) * (stickerSide + 8);
        const double sy = top + (index / STICKERS_A_ROW) * (stickerSide + 8);
        tile(sheet, sx, sy, STICKER_SCALE, STICKER_SIZE, Ink::Colour, sticker.draw);
        ++index;
    }
    // Leaves room for three rows, so up to 39 stickers fit above the launch picture.
    const double launchTop = top + 3 * (stickerSide + 8) + GAP;
    {
        // The block ends the life of `kept` before finish() is called.
        const PainterState kept(sheet);
        cairo_translate(sheet.cr(), GAP, launchTop);
        drawLaunchPicture(sheet, LAUNCH_WIDTH, LAUNCH_WIDTH * 0.75);
    }
    return sheet.finish();
}

} // namespace datagen
