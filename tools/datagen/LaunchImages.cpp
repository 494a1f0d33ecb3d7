/*
 * Lists the launch images with their sizes and paints the picture they show. drawLaunchPicture
 * whitens the whole area, sets one scale and offset, then draws the banner and both characters in
 * design units, so a single layout serves tall and wide screens.
 */
#include "tools/datagen/LaunchImages.h"

#include "tools/datagen/ArtCharacters.h"
#include "tools/datagen/ArtPainter.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace datagen {
namespace {

// The flag is true for the sizes that are taller than wide.
constexpr std::array<LaunchImage, 5> LAUNCH_IMAGES{{
    {"Default-LandscapeLeft@2x.png", 2048, 1536, false},
    {"Default-Landscape.png", 1024, 768, false},
    {"Default-568h@2x.png", 640, 1136, true},
    {"Default@2x.png", 640, 960, true},
    {"Default.png", 320, 480, true},
}};

// The picture is designed on a 1920 x 1280 stage and fitted into the screen.
constexpr double DESIGN_WIDTH = 1920;
constexpr double DESIGN_HEIGHT = 1280;

// A title banner of shapes: a ribbon with a row of pink and blue paint dabs on it.
void banner(ArtPainter& p) {
    p.setEdge(0xC9A23F);
    p.setLineWidth(10);
    p.roundRect(460, 120, 1000, 220, 110);
    p.shape(0xFFF3C4);
    const std::array<std::uint32_t, 6> dabs{0xF78FBF, 0xF35D9C, 0xFFD23F,
                                            0x5CBF4C, 0x43AECE, 0x6CC3E6};
    // The centres run from 600 to 1320 in steps of 144, which keeps the row centred on the ribbon
    // at 960.
    for (std::size_t i = 0; i < dabs.size(); ++i) {
        p.setEdge(0x555555);
        p.setLineWidth(6);
        p.ellipse(600 + double(i) * 144, 230, 56, 64, (i % 2 == 0 ? -0.3 : 0.3));
        p.shape(dabs[i]);
    }
    p.setEdge(0xF35D9C);
    p.setLineWidth(30);
    // The wavy line is stroked in two halves, as each needs its own colour; the second starts
    // where the first ends, at (960, 390).
    cairo_move_to(p.cr(), 520, 390);
    cairo_curve_to(p.cr(), 760, 350, 900, 430, 960, 390);
    p.line();
    p.setEdge(0x43AECE);
    cairo_move_to(p.cr(), 960, 390);
    cairo_curve_to(p.cr(), 1020, 350, 1160, 430, 1400, 390);
    p.line();
}

} // namespace

std::span<const LaunchImage> launchImages() {
    return LAUNCH_IMAGES;
}

void drawLaunchPicture(ArtPainter& painter, double width, double height) {
    const PainterState kept(painter);
    // Filled before the scaling, in the screen's own units, so the strips beside the fitted stage
    // are white too.
    cairo_rectangle(painter.cr(), 0, 0, width, height);
    painter.setColour(0xFFFFFF);
    cairo_fill(painter.cr());
    // The smaller ratio keeps the whole stage visible: 640 x 1136 gives a third, a stage about 427
    // high with some 355 above and below.
    const double scale = std::min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT);
    cairo_translate(painter.cr(), (width - DESIGN_WIDTH * scale) / 2,
                    (height - DESIGN_HEIGHT * scale) / 2);
    cairo_scale(painter.cr(), scale, scale);
    banner(painter);
    drawMossa(painter, {700, 800, 440, true, true});
    drawTibbet(painter, {1220, 790, 440, false, true});
}

} // namespace datagen
