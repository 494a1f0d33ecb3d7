/*
 * Renders clip icons through drawClipIcon into blank bitmaps and judges them by their pixels.
 * inkOf joins the steps for the tests: it draws, flushes and counts the pixels with any alpha, or
 * reports a refused id as -1. One test walks the ids of GfxId, the others use fixed ones.
 */
#include "tools/datagen/ClipIcons.h"

#include "app/model/ids/GfxId.h"
#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace datagen {
namespace {

// Draws the icon into a 160 x 160 bitmap and counts its inked pixels; -1 when it is no clip icon.
int inkOf(std::string_view id, native::BitmapData& bitmap) {
    cairo_t* cr = cairo_create(bitmap.surface());
    const bool drawn = drawClipIcon(cr, id, bitmap.width(), bitmap.height());
    cairo_destroy(cr);
    // Cairo may hold back drawing, so the surface is flushed before getPixel32 reads its memory.
    cairo_surface_flush(bitmap.surface());
    if (!drawn) {
        return -1;
    }
    int inked = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            inked += (bitmap.getPixel32(x, y) >> 24) != 0 ? 1 : 0;
        }
    }
    return inked;
}

TEST(ClipIcons, EverySpecialToolAndAnimatedStickerIconShowsItsClip) {
    int icons = 0;
    for (std::string_view id : app::GfxId::all()) {
        // A digit at the end marks a drawable frame: "interactive_animated_icon_tibbet0004"
        // passes, a bare prefix does not.
        const bool special = id.starts_with("interactive_") && id.size() > 4 &&
                             std::isdigit(static_cast<unsigned char>(id.back()));
        if (!special) {
            continue;
        }
        auto bitmap = native::BitmapData::create(160, 160, true, 0);
        const int inked = inkOf(id, *bitmap);
        // More than a twentieth must be inked, 1280 of 25600 pixels, so a stray line is not
        // enough.
        EXPECT_GT(inked, 160 * 160 / 20) << id;
        // Fitted inside the icon with a margin: nothing on its edge.
        EXPECT_EQ(bitmap->getPixel32(0, 80) | bitmap->getPixel32(159, 80) |
                      bitmap->getPixel32(80, 0) | bitmap->getPixel32(80, 159),
                  0u)
            << id;
        ++icons;
    }
    EXPECT_EQ(icons, 32);
}

TEST(ClipIcons, AHighlightedIconShowsTheSamePictureAsItsPlainTwin) {
    auto plain = native::BitmapData::create(160, 160, true, 0);
    auto selected = native::BitmapData::create(160, 160, true, 0);
    inkOf("interactive_animated_icon_tibbet0004", *plain);
    inkOf("interactive_animated_icon_tibbet_selected0004", *selected);
    // Steps of 7 sample 23 positions an axis, 0 to 154, and so 529 pixels.
    for (int y = 0; y < 160; y += 7) {
        for (int x = 0; x < 160; x += 7) {
            ASSERT_EQ(plain->getPixel32(x, y), selected->getPixel32(x, y)) << x << "," << y;
        }
    }
}

TEST(ClipIcons, OtherIconsAreLeftToTheirOwnArt) {
    auto bitmap = native::BitmapData::create(16, 16, true, 0);
    EXPECT_EQ(inkOf("stickers_icon_mossa0001", *bitmap), -1);
    EXPECT_EQ(inkOf("interactive_icon_mossa0009", *bitmap), -1);
}

} // namespace
} // namespace datagen
