/*
 * Checks BitmapData, a pixel buffer that stores premultiplied ARGB, shares its memory with a Cairo
 * surface and talks unpremultiplied ARGB through getPixel32 and setPixel32. Small bitmaps are
 * written and compared as rows of symbols by bitmapOf and pictureOf. Where rounding must match
 * exactly, random bitmaps are compared by their stored words. Besides pixels, many tests check two
 * records that each operation must keep: the content bounds, and a version with a log of changed
 * rectangles.
 */
#include "platform/native/BitmapData.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace native {
namespace {

// Pictures: one character a pixel, as unpremultiplied ARGB.
//   .  transparent         R G B W  opaque red, green, blue, white
//   r  half-transparent red (alpha 0x80)   b  half-transparent blue
//   M  mask, full alpha    m  mask, half alpha (colour black)
struct Legend {
    char symbol;
    uint32_t argb;
};
// Unpremultiplied values, each of them different, so a pixel maps back to one symbol at most.
constexpr Legend LEGEND[] = {{'.', 0x00000000}, {'R', 0xFFFF0000}, {'G', 0xFF00FF00},
                             {'B', 0xFF0000FF}, {'W', 0xFFFFFFFF}, {'r', 0x80FF0000},
                             {'b', 0x800000FF}, {'M', 0xFF000000}, {'m', 0x80000000}};

uint32_t colorOf(char symbol) {
    for (const Legend& l : LEGEND) {
        if (l.symbol == symbol) {
            return l.argb;
        }
    }
    // Marks the test as failed but lets it go on, with the unknown symbol drawn as transparent.
    ADD_FAILURE() << "no colour for " << symbol;
    return 0;
}

std::shared_ptr<BitmapData> bitmapOf(const std::vector<std::string>& rows,
                                     bool transparent = true) {
    // The width comes from the first row, so there must be at least one row and all rows should
    // have the same length.
    auto bitmap = BitmapData::create(int(rows[0].size()), int(rows.size()), transparent, 0);
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            // With transparent false the alpha is forced to 255, so '.' turns into opaque black
            // and reads back as 'M'.
            bitmap->setPixel32(int(x), int(y), colorOf(rows[y][x]));
        }
    }
    return bitmap;
}

// The picture of a bitmap; a pixel with no symbol shows as '?'.
std::vector<std::string> pictureOf(const BitmapData& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x) {
            // Reading undoes the premultiplication: 'r' is stored as 0x80800000 and comes back as
            // 0x80FF0000, which matches the legend exactly.
            const uint32_t argb = bitmap.getPixel32(x, y);
            char symbol = '?';
            for (const Legend& l : LEGEND) {
                if (l.argb == argb) {
                    symbol = l.symbol;
                }
            }
            row += symbol;
        }
        rows.push_back(row);
    }
    return rows;
}

using Picture = std::vector<std::string>;

std::vector<uint32_t> storedPixels(const BitmapData& bitmap) {
    // One block of width times height words is enough because rows have no padding. Premultiplied
    // words show differences that unpremultiplied reads could hide, such as a colour left behind
    // under alpha 0.
    return {bitmap.pixels(), bitmap.pixels() + size_t(bitmap.width()) * size_t(bitmap.height())};
}

// Random premultiplied pixels, fixed seed.
std::shared_ptr<BitmapData> randomBitmap(int w, int h, uint32_t seed) {
    auto bitmap = BitmapData::create(w, h, true, 0);
    // The generator gives the same sequence for the same seed, so two calls with equal arguments
    // give equal bitmaps. Tests rely on that to repeat a case.
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bitmap->setPixel32(x, y, rng());
        }
    }
    return bitmap;
}

TEST(BitmapData, StartsFilledWithThePremultipliedFillColour) {
    struct Case {
        bool transparent;
        uint32_t fill;
        // The word in memory, premultiplied. For a fill of 0x80FF0000, red becomes 255 * 128 / 255
        // = 128, hence 0x80800000.
        uint32_t stored;
        uint32_t read;
        bool hasContent;
    };
    const Case cases[] = {
        {true, 0x00000000, 0x00000000, 0x00000000, false},
        {true, 0x00FFFFFF, 0x00000000, 0x00000000, false}, // alpha 0 premultiplies to 0
        {true, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, true},
        {true, 0x80FF0000, 0x80800000, 0x80FF0000, true},
        {false, 0x00FF0000, 0xFFFF0000, 0xFFFF0000, true}, // an opaque bitmap forces alpha 255
        {false, 0x00000000, 0xFF000000, 0xFF000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.fill << " transparent " << c.transparent);
        // 3x2 from the heap, 300x300 from fresh pages.
        for (int size : {3, 300}) {
            BitmapData bitmap(size, size - 1, c.transparent, c.fill);
            EXPECT_EQ(bitmap.pixels()[0], c.stored);
            // The last pixel. For size 3 the bitmap is 3 wide and 2 high, so this is index 3 * 2 -
            // 1 = 5, the pixel at (2, 1).
            EXPECT_EQ(bitmap.pixels()[size * (size - 1) - 1], c.stored);
            EXPECT_EQ(bitmap.getPixel32(size - 1, size - 2), c.read);
            // A bitmap filled with transparent has empty bounds; any visible fill makes them the
            // whole bitmap.
            EXPECT_EQ(bitmap.contentBounds(), c.hasContent ? bitmap.rect() : IntRect{});
        }
    }
}

TEST(BitmapData, WrapsItsPixelsInAnAlignedCairoSurface) {
    for (int width : {5, 1000}) {
        BitmapData bitmap(width, 300);
        cairo_surface_t* surface = bitmap.surface();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(bitmap.pixels()) % 64, 0u);
        EXPECT_EQ(cairo_image_surface_get_data(surface),
                  reinterpret_cast<unsigned char*>(bitmap.pixels()));
        // Rows follow each other without padding: a width of 5 gives a stride of 20 bytes. Code
        // that walks pixels() as one block depends on this.
        EXPECT_EQ(cairo_image_surface_get_stride(surface), width * 4);
        EXPECT_EQ(cairo_image_surface_get_format(surface), CAIRO_FORMAT_ARGB32);
    }
}

TEST(BitmapData, SeesWhatCairoDrawsOnItsSurface) {
    BitmapData bitmap(4, 2, true, 0);
    cairo_t* cr = cairo_create(bitmap.surface());
    // 128 / 255 is alpha 0x80, so the drawn pixels match the symbol 'r'.
    cairo_set_source_rgba(cr, 1, 0, 0, 128 / 255.0);
    cairo_rectangle(cr, 1, 0, 2, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Cairo may hold drawing back, so it is flushed before the memory is read directly.
    cairo_surface_flush(bitmap.surface());
    // The bitmap cannot notice what Cairo draws. Whoever draws through the surface has to report
    // the area, or bounds and change log miss it.
    bitmap.markChanged({1, 0, 2, 1});
    EXPECT_EQ(pictureOf(bitmap), (Picture{".rr.", "...."}));
    EXPECT_EQ(bitmap.contentBounds(), (IntRect{1, 0, 2, 1}));
}

TEST(BitmapData, RefusesSizesItCannotHold) {
    // Zero and negative sides are refused, and so is a side of 32768. The last pair is refused
    // with sides about half as long; it would hold 268451840 pixels.
    const std::pair<int, int> sizes[] = {{0, 5}, {5, 0}, {-1, 5}, {32768, 1}, {16384, 16385}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        EXPECT_THROW(BitmapData(w, h), std::invalid_argument);
    }
}

TEST(BitmapData, SetAndGetPixelTalkUnpremultipliedAndIgnoreOutsidePoints) {
    BitmapData bitmap(2, 2, true, 0);
    bitmap.setPixel32(0, 0, 0x80FF0000);
    // With alpha 0 the colour is lost in premultiplying, so this reads back as 0 and not as
    // 0x00123456.
    bitmap.setPixel32(1, 0, 0x00123456);
    // x = 2 is just past the right edge. Without a range check, index 0 * 2 + 2 would hit the
    // first pixel of the next row, which the picture below shows untouched.
    bitmap.setPixel32(2, 0, 0xFFFFFFFF);
    bitmap.setPixel32(0, -1, 0xFFFFFFFF);
    EXPECT_EQ(bitmap.pixels()[0], 0x80800000u);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(bitmap.getPixel32(1, 0), 0u);
    EXPECT_EQ(bitmap.getPixel32(2, 0), 0u);
    EXPECT_EQ(bitmap.getPixel32(0, -1), 0u);
    EXPECT_EQ(pictureOf(bitmap), (Picture{"r.", ".."}));

    BitmapData opaque(1, 1, false, 0);
    // An opaque bitmap drops the given alpha of 0x10 and keeps the colour at full strength.
    opaque.setPixel32(0, 0, 0x100000FF);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF0000FFu);
}

TEST(BitmapData, CloneCopiesPixelsAndBoundsIntoANewBitmap) {
    auto bitmap = bitmapOf({"R..", ".b."});
    auto copy = bitmap->clone();
    // Overwrites the original after the cloning, so the copy can only keep its picture if it has
    // memory of its own.
    bitmap->fillRect(bitmap->rect(), 0xFFFFFFFF);
    EXPECT_EQ(pictureOf(*copy), (Picture{"R..", ".b."}));
    EXPECT_EQ(copy->contentBounds(), (IntRect{0, 0, 2, 2}));
    EXPECT_TRUE(copy->transparent());
}

TEST(BitmapData, FillRectClipsToTheBitmapAndKeepsBoundsTrue) {
    BitmapData bitmap(4, 3, true, 0);
    // Columns -2 to 1 and rows 1 to 5 are asked for; columns 0 and 1 and rows 1 and 2 lie inside,
    // which gives {0, 1, 2, 2}.
    bitmap.fillRect({-2, 1, 4, 5}, 0xFF0000FF);
    EXPECT_EQ(pictureOf(bitmap), (Picture{"....", "BB..", "BB.."}));
    EXPECT_EQ(bitmap.contentBounds(), (IntRect{0, 1, 2, 2}));
    EXPECT_EQ(bitmap.changedSince(0), (IntRect{0, 1, 2, 2}));

    // Clearing a part keeps the bounds (they stay conservative); clearing all empties them.
    bitmap.fillRect({0, 1, 1, 1}, 0);
    EXPECT_EQ(bitmap.contentBounds(), (IntRect{0, 1, 2, 2}));
    bitmap.fillRect(bitmap.rect(), 0);
    EXPECT_EQ(bitmap.contentBounds(), IntRect{});
    bitmap.fillRect(bitmap.rect(), 0x80FF0000);
    EXPECT_EQ(pictureOf(bitmap), (Picture{"rrrr", "rrrr", "rrrr"}));
    EXPECT_EQ(bitmap.contentBounds(), bitmap.rect());

    BitmapData opaque(2, 1, false, 0);
    opaque.fillRect(opaque.rect(), 0x00FF0000);
    EXPECT_EQ(pictureOf(opaque), (Picture{"RR"}));
}

TEST(BitmapData, GetColorBoundsRectComparesUnpremultipliedValuesUnderTheMask) {
    auto bitmap = bitmapOf({"......", "..R...", "......", ".r..B.", "......"});
    struct Case {
        // A pixel's unpremultiplied value is combined with the mask by AND before it is compared
        // with color.
        uint32_t mask;
        uint32_t color;
        // True looks for pixels equal to color under the mask, false for pixels that differ from
        // it.
        bool findColor;
        IntRect expected;
    };
    // The picture has R at (2, 1), r at (1, 3) and B at (4, 3). Full red without regard to alpha
    // matches R and r, so columns 1 to 2 and rows 1 to 3 give {1, 1, 2, 3}.
    const Case cases[] = {
        {0xFF000000, 0x00000000, false, {1, 1, 4, 3}}, // everything not transparent
        {0xFFFFFFFF, 0xFFFF0000, true, {2, 1, 1, 1}},  // exactly opaque red
        {0x00FF0000, 0x00FF0000, true, {1, 1, 2, 3}},  // full red, whatever the alpha
        {0xFF000000, 0x80000000, true, {1, 3, 1, 1}},  // half alpha
        {0xFFFFFFFF, 0xFF00FF00, true, {}},            // no green anywhere
        {0xFFFFFFFF, 0x00000000, true, {0, 0, 6, 5}},  // transparent pixels
        {0x000000FF, 0x00000000, false, {4, 3, 1, 1}}, // any blue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mask << " " << c.color);
        EXPECT_EQ(bitmap->getColorBoundsRect(c.mask, c.color, c.findColor), c.expected);
    }
}

TEST(BitmapData, GetColorBoundsRectFindsPixelsLeftOfTheTopOneAndRightOfTheBottomOne) {
    // The topmost, leftmost, rightmost and bottommost pixels are all in different rows. A search
    // that took its left and right edges from the first or last row it hit would come out too
    // narrow.
    auto bitmap = bitmapOf({"...R..", "R.....", ".....R", "..R..."});
    EXPECT_EQ(bitmap->getColorBoundsRect(0xFF000000, 0, false), (IntRect{0, 0, 6, 4}));
    auto opaque = BitmapData::create(3, 3, false, 0xFFFFFFFF);
    opaque->setPixel32(1, 2, 0xFF0000FF);
    EXPECT_EQ(opaque->getColorBoundsRect(0x00FFFFFF, 0x0000FF, true), (IntRect{1, 2, 1, 1}));
}

TEST(BitmapData, GetColorBoundsRectWithinARectangleLooksNowhereElse) {
    // The first rectangle spans columns 1 to 4 and rows 1 to 3. It holds the pixels at (3, 1) and
    // (1, 2), while the one at (5, 2) lies one column outside.
    auto bitmap = bitmapOf({"R.....", "...R..", ".R...R", "......"});
    EXPECT_EQ(bitmap->getColorBoundsRect({1, 1, 4, 3}, 0xFF000000, 0, false),
              (IntRect{1, 1, 3, 2}));
    // Transparent pixels match colour 0, but only inside the rectangle, cut to the bitmap.
    EXPECT_EQ(bitmap->getColorBoundsRect({4, -2, 9, 4}, 0x00FFFFFF, 0, true),
              (IntRect{4, 0, 2, 2}));
    // Cut to the bitmap, only the empty bottom row is left to search, so the result is empty.
    EXPECT_EQ(bitmap->getColorBoundsRect({2, 3, 4, 4}, 0xFF000000, 0, false), IntRect{});
}

TEST(BitmapData, CopyChannelMovesOneUnpremultipliedChannelIntoAnother) {
    // Red of the source becomes the alpha of a white destination, one pixel to the right;
    // what falls outside the destination is dropped.
    auto source = bitmapOf({"RG", "rB"});
    BitmapData dest(2, 2, true, 0xFFFFFFFF);
    // The left source column lands in the right destination column, and the right one falls
    // outside.
    dest.copyChannel(*source, source->rect(), {1, 0}, Channel::Red, Channel::Alpha);
    EXPECT_EQ(dest.getPixel32(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(dest.getPixel32(1, 0), 0xFFFFFFFFu); // from R
    EXPECT_EQ(dest.getPixel32(1, 1), 0xFFFFFFFFu); // from r: unpremultiplied red is 255
    // Takes just the right source column, G above B. Neither has red, so both pixels of the left
    // destination column become transparent.
    dest.copyChannel(*source, {1, 0, 1, 2}, {0, 0}, Channel::Red, Channel::Alpha);
    EXPECT_EQ(dest.getPixel32(0, 0), 0x00000000u); // from G: no red, so transparent
    EXPECT_EQ(dest.getPixel32(0, 1), 0x00000000u);

    // Between opaque bitmaps the channel bytes are copied as they are.
    auto plain = bitmapOf({"RGB"}, false);
    auto target = BitmapData::create(3, 1, false, 0xFF000000);
    target->copyChannel(*plain, plain->rect(), {0, 0}, Channel::Green, Channel::Blue);
    // Only G has green, so the middle pixel gets full blue and the others stay opaque black, which
    // is 'M'.
    EXPECT_EQ(pictureOf(*target), (Picture{"MBM"}));
    target->copyChannel(*plain, plain->rect(), {0, 0}, Channel::Red, Channel::Alpha);
    EXPECT_EQ(pictureOf(*target), (Picture{"MBM"})); // an opaque bitmap keeps its alpha
}

TEST(BitmapData, CopyChannelIntoAlphaOfAnEmptyBitmapGrowsItsBounds) {
    auto source = bitmapOf({"..", ".R"});
    auto dest = BitmapData::create(2, 2, true, 0);
    dest->copyChannel(*source, source->rect(), {0, 0}, Channel::Alpha, Channel::Alpha);
    // The one opaque source pixel gives the destination alpha at (1, 1). The search has to find it
    // although the bitmap started out with empty bounds.
    EXPECT_EQ(dest->getColorBoundsRect(0xFF000000, 0, false), (IntRect{1, 1, 1, 1}));
}

TEST(BitmapData, CopyPixelsReplacesOrBlendsAClippedRectangle) {
    auto source = bitmapOf({"Rr", "b."});
    auto replaced = bitmapOf({"GGG", "GGG"});
    replaced->copyPixels(*source, source->rect(), {1, 1});
    // Only the top source row fits below row 1. Without blending, r replaces the green under it
    // and stays half transparent.
    EXPECT_EQ(pictureOf(*replaced), (Picture{"GGG", "GRr"}));
    auto blended = bitmapOf({"WWW", "WWW"});
    const uint64_t before = blended->version();
    // Shifted left by one, so just the right source column, r above '.', lands in column 0. The
    // last argument asks for blending.
    blended->copyPixels(*source, source->rect(), {-1, 0}, nullptr, {}, true);
    // The premultiplied r adds red 128, and white shines through with 255 - 128 = 127, or 0x7F, in
    // each channel: red 255, green and blue 127.
    EXPECT_EQ(blended->getPixel32(0, 0), 0xFFFF7F7Fu); // half red over white
    EXPECT_EQ(blended->getPixel32(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(blended->getPixel32(1, 0), 0xFFFFFFFFu);
    // The whole clipped rectangle counts as changed, including (0, 1), where a transparent pixel
    // was blended and nothing looks different.
    EXPECT_EQ(blended->changedSince(before), (IntRect{0, 0, 1, 2}));
}

TEST(BitmapData, CopyPixelsOntoItselfThroughAnAlphaBitmapFadesEachPixelInPlace) {
    auto bitmap = bitmapOf({"RGBW", "rbRR"});
    auto mask = bitmapOf({"MmM.", "mM.m"});
    bitmap->copyPixels(*bitmap, bitmap->rect(), {0, 0}, mask.get(), {0, 0}, false);
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(bitmap->getPixel32(1, 0), 0x8000FF00u);
    EXPECT_EQ(bitmap->getPixel32(2, 0), 0xFF0000FFu);
    EXPECT_EQ(bitmap->getPixel32(3, 0), 0x00000000u);
    // 128 * 128 / 255 is about 64, or 0x40. Only the alpha of the mask counts, so its black colour
    // does not darken the red.
    EXPECT_EQ(bitmap->getPixel32(0, 1), 0x40FF0000u); // half of half
    EXPECT_EQ(bitmap->getPixel32(1, 1), 0x800000FFu);
    EXPECT_EQ(bitmap->getPixel32(2, 1), 0x00000000u);
    EXPECT_EQ(bitmap->getPixel32(3, 1), 0x80FF0000u);
}

TEST(BitmapData, CopyPixelsClipsToTheAlphaBitmapAndReadsItAtTheAlphaPoint) {
    auto source = bitmapOf({"RRR"});
    auto mask = bitmapOf({"..m.M"});
    auto dest = bitmapOf({"GGG"});
    // The alpha point makes the mask start at x = 2, so the three pixels read m, '.' and M. The
    // transparent one clears the green, as blending is off.
    dest->copyPixels(*source, source->rect(), {0, 0}, mask.get(), {2, 0});
    EXPECT_EQ(pictureOf(*dest), (Picture{"r.R"}));
    // Now the third pixel would read the mask at x = 5: outside it, so it is not copied.
    dest->copyPixels(*source, source->rect(), {0, 0}, mask.get(), {3, 0});
    // The first two pixels read '.' and M at x = 3 and 4. The third keeps the R it had from the
    // first copy.
    EXPECT_EQ(pictureOf(*dest), (Picture{".RR"}));
}

// A copy within one bitmap must act as if it read a copy of the source first, whatever the
// direction of the overlap. Random pixels, seed 7; the results must match exactly.
TEST(BitmapData, CopyPixelsOntoItselfMatchesACopyFromAClone) {
    struct Case {
        int dx;
        int dy;
        bool hasMask;
        bool mergeAlpha;
    };
    // The offsets go both ways on both axes. A copy that runs from the top left would, for (1, 1),
    // overwrite source pixels before it has read them; one that runs from the bottom right would
    // do so for (-1, -2).
    const Case cases[] = {{1, 1, false, false},  {-1, -2, false, false}, {3, 0, false, false},
                          {-3, 0, false, false}, {2, 1, true, false},    {0, -1, true, true},
                          {1, 0, false, true},   {-2, 3, true, true}};
    const auto mask = randomBitmap(9, 7, 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.dx << "," << c.dy << " mask " << c.hasMask << " merge " << c.mergeAlpha);
        auto self = randomBitmap(9, 7, 7);
        auto expected = self->clone();
        // A separate bitmap, so the expected copy has no overlap and its order of reading and
        // writing cannot matter.
        const auto source = self->clone();
        const IntRect area{1, 1, 6, 5};
        // Some targets also leave the bitmap: with (-2, 3) the copy starts at (-1, 4) and is cut
        // at the left and at the bottom. Clipping must shift the source and the mask along with
        // it.
        const Point to{double(area.x + c.dx), double(area.y + c.dy)};
        const BitmapData* m = c.hasMask ? mask.get() : nullptr;
        expected->copyPixels(*source, area, to, m, {1, 1}, c.mergeAlpha);
        self->copyPixels(*self, area, to, m, {1, 1}, c.mergeAlpha);
        EXPECT_EQ(storedPixels(*self), storedPixels(*expected));
    }
}

TEST(BitmapData, CopyPixelsGrowsTheBoundsOnlyByTheSourceContent) {
    auto source = BitmapData::create(8, 8, true, 0);
    source->setPixel32(2, 3, 0xFFFF0000);
    auto dest = BitmapData::create(8, 8, true, 0);
    dest->copyPixels(*source, source->rect(), {1, 1});
    // The source has content only at (2, 3), moved by one to (3, 4). The bounds grow by that pixel
    // and not by the whole copied area.
    EXPECT_EQ(dest->contentBounds(), (IntRect{3, 4, 1, 1}));
    // The change log does take the whole clipped area, since the copy may also have cleared what
    // was there.
    EXPECT_EQ(dest->changedSince(0), (IntRect{1, 1, 7, 7}));
    EXPECT_EQ(dest->getPixel32(3, 4), 0xFFFF0000u);
}

TEST(BitmapData, CopyPixelsIntoAnOpaqueBitmapKeepsItOpaque) {
    auto source = bitmapOf({"r.B"});
    auto dest = BitmapData::create(3, 1, false, 0xFFFFFFFF);
    dest->copyPixels(*source, source->rect(), {0, 0});
    // The half-transparent red becomes full red, not a darker one, and the transparent pixel
    // becomes opaque black.
    EXPECT_EQ(pictureOf(*dest), (Picture{"RMB"}));
}

// The eraser's mask step: one channel of the mask becomes the alpha of a masked copy of the
// bitmap onto itself. Done in one pass, it must give exactly the pixels of those two steps.
TEST(BitmapData, MultiplyByChannelEqualsCopyingTheChannelIntoAlphaThenAMaskedCopy) {
    // Both rectangles lie fully inside their bitmaps, so nothing is clipped and the recorded
    // change must be exactly target.
    const IntRect maskRect{1, 2, 9, 7};
    const Point at{3, 1};
    const IntRect target{3, 1, 9, 7};
    // Random masks: any pixels, the same colours in an opaque bitmap, and in a transparent one
    // with every pixel opaque (the eraser's scratch).
    const auto randomMask = randomBitmap(12, 10, 77);
    auto opaqueMask = BitmapData::create(12, 10, false, 0xFFFFFFFF);
    auto solidMask = BitmapData::create(12, 10, true, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            opaqueMask->setPixel32(x, y, randomMask->getPixel32(x, y));
            // Keeps the colour bits and sets alpha to 255, so the bitmap is of the transparent
            // kind but has no transparent pixel.
            solidMask->setPixel32(x, y, randomMask->getPixel32(x, y) | 0xFF000000u);
        }
    }
    struct Case {
        const BitmapData* mask;
        Channel channel;
    };
    const Case cases[] = {{randomMask.get(), Channel::Red},
                          {randomMask.get(), Channel::Blue},
                          {randomMask.get(), Channel::Alpha},
                          {opaqueMask.get(), Channel::Green},
                          {solidMask.get(), Channel::Red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.channel));
        const auto bitmap = randomBitmap(14, 10, 78);
        const auto expected = bitmap->clone();
        // Starts white with the size of the mask. The next call replaces its alpha with the
        // channel, which makes it usable as the alpha bitmap of the copy.
        const auto alpha = BitmapData::create(12, 10, true, 0xFFFFFFFF);
        alpha->copyChannel(*c.mask, c.mask->rect(), {0, 0}, c.channel, Channel::Alpha);
        expected->copyPixels(*expected, target, at, alpha.get(),
                             {double(maskRect.x), double(maskRect.y)});

        bitmap->multiplyByChannel(*c.mask, maskRect, at, c.channel);
        EXPECT_EQ(storedPixels(*bitmap), storedPixels(*expected));
        // version() - 1 asks for the latest change alone.
        EXPECT_EQ(bitmap->changedSince(bitmap->version() - 1), target);
    }
}

TEST(BitmapData, MultiplyByChannelLeavesPixelsOutsideTheContentUnrecorded) {
    auto bitmap = bitmapOf({"......", "......", "....RR"});
    const auto mask = BitmapData::create(6, 3, true, 0x80000000);
    const uint64_t before = bitmap->version();
    // Covers columns 0 to 2, while the content lies at (4, 2) and (5, 2). Multiplying transparent
    // pixels changes nothing, so the version stays the same.
    bitmap->multiplyByChannel(*mask, {0, 0, 3, 3}, {0, 0}, Channel::Alpha);
    EXPECT_EQ(bitmap->version(), before);
    bitmap->multiplyByChannel(*mask, {0, 0, 6, 3}, {0, 0}, Channel::Alpha);
    // The call covers the whole bitmap, but only the part that overlaps the content is recorded.
    EXPECT_EQ(bitmap->changedSince(before), (IntRect{4, 2, 2, 1}));
    EXPECT_EQ(pictureOf(*bitmap), (Picture{"......", "......", "....rr"}));
}

// A layer's memory handed on: the giver is released for everyone who still holds it, and the
// heir is the same memory, either with the pixels or fresh (transparent, empty bounds, a change
// log that starts over), whichever way the giver was painted.
TEST(BitmapData, HandOverPixelsMovesTheMemoryAndReleasesTheGiver) {
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        // One area lies inside the rows and the other fills two complete rows, so clearing is
        // tried on partial and on full rows.
        for (const IntRect painted : {IntRect{1, 1, 3, 2}, IntRect{0, 2, 6, 2}}) {
            auto giver = BitmapData::create(6, 5, true, 0);
            giver->fillRect(painted, 0xFFFF0000);
            // The picture and the address are taken first, because the giver has no pixels after
            // the handover.
            const Picture picture = pictureOf(*giver);
            const uint32_t* memory = giver->pixels();

            const auto heir = giver->handOverPixels(clear);
            ASSERT_NE(heir, nullptr);
            EXPECT_TRUE(giver->isDisposed());
            EXPECT_EQ(heir->pixels(), memory);
            EXPECT_EQ(heir->version(), 0u);
            EXPECT_EQ(heir->changedSince(0), IntRect{});
            // With the pixels kept, the heir takes over the giver's bounds although its version
            // starts again at 0.
            EXPECT_EQ(heir->contentBounds(), clear ? IntRect{} : painted);
            // Picture(5, "......") is five rows of six transparent pixels, the full 6 by 5 bitmap.
            EXPECT_EQ(pictureOf(*heir), clear ? Picture(5, "......") : picture);
            // Cairo sees the heir's pixels.
            heir->fillRect({5, 4, 1, 1}, 0xFF00FF00);
            EXPECT_EQ(heir->getPixel32(5, 4), 0xFF00FF00u);
        }
    }
}

TEST(BitmapData, HandOverPixelsRefusesAReleasedBitmapAndClearingAnOpaqueOne) {
    auto opaque = BitmapData::create(4, 4, false, 0xFFFFFFFF);
    // Clearing means transparent pixels, which an opaque bitmap cannot hold. The call gives null
    // and leaves the giver usable, so the next handover still works.
    EXPECT_EQ(opaque->handOverPixels(true), nullptr);
    EXPECT_FALSE(opaque->isDisposed());
    const auto heir = opaque->handOverPixels(false);
    ASSERT_NE(heir, nullptr);
    EXPECT_FALSE(heir->transparent());
    EXPECT_EQ(heir->getPixel32(2, 2), 0xFFFFFFFFu);
    // The giver was released by the handover above and has nothing left to give.
    EXPECT_EQ(opaque->handOverPixels(false), nullptr);
}

TEST(BitmapData, ChangedSinceUnitesTheChangesAfterAVersion) {
    BitmapData bitmap(10, 10, true, 0);
    const uint64_t start = bitmap.version();
    bitmap.setPixel32(1, 1, 0xFFFFFFFF);
    const uint64_t afterFirst = bitmap.version();
    bitmap.markChanged({5, 5, 2, 2});
    bitmap.markChanged({8, 8, 5, 5});   // clipped to the bitmap
    bitmap.markChanged({20, 20, 1, 1}); // outside: no change at all
    // One pixel and two marks inside the bitmap make three changes. The mark at (20, 20) is
    // clipped to nothing and does not count.
    EXPECT_EQ(bitmap.version(), start + 3);
    // The mark at (8, 8) is cut to 2 by 2, so the union runs from (1, 1) to the bottom right
    // corner: 9 by 9. Without the first pixel it starts at (5, 5) and is 5 by 5.
    EXPECT_EQ(bitmap.changedSince(start), (IntRect{1, 1, 9, 9}));
    EXPECT_EQ(bitmap.changedSince(afterFirst), (IntRect{5, 5, 5, 5}));
    EXPECT_EQ(bitmap.changedSince(bitmap.version()), IntRect{});
    EXPECT_EQ(bitmap.contentBounds(), (IntRect{1, 1, 9, 9}));

    // Older than the log remembers: everything may have changed.
    const uint64_t old = bitmap.version();
    // Forty changes are more than the log holds, so it can no longer tell what changed since old.
    // It answers with the whole bitmap, which can be too much but never too little, while recent
    // versions stay exact.
    for (int i = 0; i < 40; ++i) {
        bitmap.setPixel32(0, 0, 0xFF000000);
    }
    EXPECT_EQ(bitmap.changedSince(old), bitmap.rect());
    EXPECT_EQ(bitmap.changedSince(bitmap.version() - 1), (IntRect{0, 0, 1, 1}));
}

TEST(BitmapData, GrowContentBoundsStaysInsideTheBitmap) {
    BitmapData bitmap(10, 10, true, 0);
    bitmap.growContentBounds({-5, 8, 7, 7});
    // Columns -5 to 1 and rows 8 to 14 are asked for; columns 0 and 1 and rows 8 and 9 are inside.
    EXPECT_EQ(bitmap.contentBounds(), (IntRect{0, 8, 2, 2}));
    bitmap.growContentBounds({4, 4, 1, 1});
    // The union with the pixel at (4, 4) covers columns 0 to 4 and rows 4 to 9.
    EXPECT_EQ(bitmap.contentBounds(), (IntRect{0, 4, 5, 6}));
    // Growing the bounds says nothing about changed pixels, so the version does not move.
    EXPECT_EQ(bitmap.version(), 0u);
}

TEST(BitmapData, DisposeReleasesThePixelsAndLeavesEveryOperationHarmless) {
    auto bitmap = bitmapOf({"RR", "RR"});
    auto other = bitmapOf({"GG", "GG"});
    bitmap->dispose();
    // A second dispose must do nothing, as several holders may release the same bitmap.
    bitmap->dispose();
    EXPECT_TRUE(bitmap->isDisposed());
    EXPECT_EQ(bitmap->pixels(), nullptr);
    EXPECT_EQ(bitmap->surface(), nullptr);
    const uint64_t version = bitmap->version();
    bitmap->setPixel32(0, 0, 0xFFFFFFFF);
    bitmap->fillRect(bitmap->rect(), 0xFFFFFFFF);
    bitmap->copyPixels(*other, other->rect(), {0, 0});
    bitmap->copyChannel(*other, other->rect(), {0, 0}, Channel::Green, Channel::Red);
    bitmap->markChanged(bitmap->rect());
    // None of the calls above had pixels to change, so none may record a change.
    EXPECT_EQ(bitmap->version(), version);
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0u);
    // Under mask 0 every pixel equals colour 0, so an empty result shows that there were no pixels
    // to look at.
    EXPECT_EQ(bitmap->getColorBoundsRect(0, 0, true), IntRect{});
    EXPECT_TRUE(bitmap->clone()->isDisposed());

    // A released source or alpha bitmap copies nothing either.
    other->copyPixels(*bitmap, bitmap->rect(), {0, 0});
    other->copyPixels(*other, other->rect(), {0, 0}, bitmap.get());
    EXPECT_EQ(pictureOf(*other), (Picture{"GG", "GG"}));
}

} // namespace
} // namespace native
