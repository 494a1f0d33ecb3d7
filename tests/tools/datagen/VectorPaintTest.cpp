#include "tools/datagen/VectorPaint.h"

#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace datagen {
namespace {

// A 40 x 40 picture holding a red square over its left half, and a white disc with a black
// edge drawn over its middle, as a colouring-in page or in colour.
std::shared_ptr<native::BitmapData> paintDisc(app::CharacterInk ink) {
    auto bitmap = native::BitmapData::create(40, 40, true, 0);
    cairo_t* cr = cairo_create(bitmap->surface());
    cairo_rectangle(cr, 0, 0, 20, 40);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_fill(cr);
    // Drawn at half size and scaled up, as the pictures are drawn at their multiplier.
    cairo_scale(cr, 2, 2);
    native::Graphics disc;
    disc.lineStyle(2, 0x000000);
    disc.beginFill(0xFFFFFF);
    disc.drawCircle(10, 10, 6);
    disc.endFill();
    paintVectors(cr, disc, ink);
    cairo_destroy(cr);
    cairo_surface_flush(bitmap->surface());
    return bitmap;
}

TEST(VectorPaint, AnOutlineClearsWhatLiesUnderItsInsideAndLeavesItsEdgeBlack) {
    const auto page = paintDisc(app::CharacterInk::Outline);
    EXPECT_EQ(page->getPixel32(16, 20), 0u) << "inside the disc, over the red: cleared";
    EXPECT_EQ(page->getPixel32(24, 20), 0u) << "inside the disc, over nothing: clear";
    EXPECT_EQ(page->getPixel32(20, 8), 0xFF000000u) << "on the edge: black";
    EXPECT_EQ(page->getPixel32(2, 20), 0xFFFF0000u) << "beyond the disc: untouched";
    EXPECT_EQ(page->getPixel32(38, 20), 0u);
}

TEST(VectorPaint, ColourPaintsTheDrawingAsItIs) {
    const auto picture = paintDisc(app::CharacterInk::Colour);
    EXPECT_EQ(picture->getPixel32(16, 20), 0xFFFFFFFFu);
    EXPECT_EQ(picture->getPixel32(20, 8), 0xFF000000u);
    EXPECT_EQ(picture->getPixel32(2, 20), 0xFFFF0000u);
}

} // namespace
} // namespace datagen
