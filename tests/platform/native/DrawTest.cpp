/*
 * Draws display trees into bitmaps and checks the resulting pixels, the recorded change area and
 * the version counter. draw() treats the source as if it had no placement, alpha, visibility or
 * tint of its own, so a case that needs one of these sets it on a child or passes it as an
 * argument. Pixels are 32-bit premultiplied ARGB, read back singly or as a character picture in
 * which an unmapped colour shows as '?'.
 */
#include "platform/native/Bitmap.h"
#include "platform/native/Shape.h"
#include "platform/native/Sprite.h"

#include "tests/platform/native/NativeTestSupport.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <random>

using namespace native;
using namespace native::testkit;

namespace {

constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, WHITE = 0xFFFFFFFF;

// x and y go into the drawn geometry, not the shape's position, so they still count when the shape
// itself is the source of draw().
std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t rgb,
                            double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// Random premultiplied pixels inside `content`, transparent elsewhere.
std::shared_ptr<BitmapData> randomBitmap(int w, int h, const IntRect& content, unsigned seed) {
    auto b = BitmapData::create(w, h, true, 0);
    std::mt19937 rng(seed);
    for (int y = content.y; y < content.bottom(); ++y) {
        for (int x = content.x; x < content.right(); ++x) {
            const uint32_t a = rng() & 0xFF;
            // Modulo a + 1 keeps each channel between 0 and a, as premultiplied colour requires; a
            // = 0 yields 0 for all three.
            auto ch = [&] { return (rng() % (a + 1)); };
            b->pixels()[y * w + x] = (a << 24) | (ch() << 16) | (ch() << 8) | ch();
        }
    }
    // The loop wrote straight into the pixel buffer, so the changed area and the content extent
    // are reported by hand.
    b->markChanged(content);
    b->growContentBounds(content);
    return b;
}

} // namespace

TEST(BitmapDataDraw, CompositesOverExistingPixelsThroughAMatrixAndAClip) {
    auto target = BitmapData::create(8, 4, true, WHITE);
    auto shape = rect(0, 0, 4, 2, 0xFF0000);
    const Matrix m = Matrix::translation(1, 1);
    const Rectangle clip{0, 0, 3, 4};
    // The matrix puts the rectangle on columns 1 to 4 and rows 1 to 2. The clip applies in target
    // coordinates, so columns 1 and 2 remain; clipping in source coordinates would have left
    // three.
    target->draw(*shape, &m, nullptr, &clip);
    EXPECT_EQ(picture(*target, {{WHITE, '.'}, {RED, 'R'}}),
              (std::vector<std::string>{"........", ".RR.....", ".RR.....", "........"}));
    auto half = rect(0, 0, 8, 4, 0xFF0000, 0.5);
    target->draw(*half);
    // Red at half alpha over white; tolerance 1 for the rounding of alpha 0.5.
    const uint32_t p = rawPixel(*target, 6, 0);
    EXPECT_EQ(p >> 16, 0xFFFFu);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 127, 1);
    EXPECT_NEAR(int(p & 0xFF), 127, 1);
}

TEST(BitmapDataDraw, RecordsOnlyTheRectangleItTouched) {
    auto target = BitmapData::create(64, 64, true, 0);
    const uint64_t before = target->version();
    target->draw(*rect(10, 20, 5, 5, 0x00FF00));
    const IntRect changed = target->changedSince(before);
    EXPECT_TRUE(changed.intersection({10, 20, 5, 5}) == (IntRect{10, 20, 5, 5}));
    // Allows one extra pixel on each side of the 5-pixel rectangle; the intersection check above
    // rules out an area that is too small.
    EXPECT_LE(changed.width, 7);
    EXPECT_LE(changed.height, 7);
    EXPECT_TRUE(target->contentBounds().intersection({10, 20, 5, 5}) == (IntRect{10, 20, 5, 5}));
    EXPECT_LE(target->contentBounds().width, 7);

    const uint64_t v = target->version();
    target->draw(Sprite{}); // nothing to draw: nothing changes
    EXPECT_EQ(target->version(), v);
}

TEST(BitmapDataDraw, ReplacesTheSourcesOwnPlacementButHonoursItsChildren) {
    auto target = BitmapData::create(8, 8, true, 0);
    Sprite source;
    source.setPosition(30, 30);
    source.setAlpha(0);
    source.setVisible(false);
    source.setColorTransform(ColorTransform::tint(0x0000FF));
    auto shown = rect(0, 0, 2, 2, 0xFF0000);
    shown->setPosition(1, 1);
    // Covers the whole target, so (5, 5) would turn green if a child's visibility were ignored.
    auto hidden = rect(0, 0, 8, 8, 0x00FF00);
    hidden->setVisible(false);
    source.addChild(shown);
    source.addChild(hidden);
    target->draw(source);
    EXPECT_EQ(rawPixel(*target, 1, 1), RED);
    EXPECT_EQ(rawPixel(*target, 2, 2), RED);
    EXPECT_EQ(rawPixel(*target, 5, 5), 0u);
}

TEST(BitmapDataDraw, ComposesNestedTintsAndMultipliesAlphaDownToEachLeaf) {
    auto target = BitmapData::create(8, 2, true, 0);
    Sprite source;
    auto group = std::make_shared<Sprite>();
    group->setColorTransform(ColorTransform::tint(0x00FF00));
    group->setAlpha(0.5);
    auto a = rect(0, 0, 6, 2, 0xFF0000);
    auto b = rect(2, 0, 6, 2, 0x0000FF);
    a->setAlpha(0.5);
    b->setAlpha(0.5);
    b->setColorTransform(ColorTransform::tint(0xFF0000)); // the outer tint wins
    group->addChild(a);
    group->addChild(b);
    source.addChild(group);
    target->draw(source);
    // Each leaf shows at 0.25 on its own; where they overlap, 1 - 0.75^2 = 0.4375.
    // Tolerance 2 for 8-bit rounding of each composite.
    const uint32_t alone = rawPixel(*target, 0, 0), overlap = rawPixel(*target, 4, 0);
    EXPECT_NEAR(alphaOf(alone), 64, 2);
    // Alpha multiplies into each leaf. Flattening the group first would give 0.75 * 0.5 = 0.375
    // here, about 96 instead of 112.
    EXPECT_NEAR(alphaOf(overlap), 112, 2);
    EXPECT_EQ(alone & 0xFF00FF, 0u);
    EXPECT_EQ(overlap & 0xFF00FF, 0u);
    EXPECT_EQ((overlap >> 8) & 0xFF, overlap >> 24); // pure green, premultiplied

    auto tinted = BitmapData::create(2, 2, true, 0);
    const ColorTransform blue = ColorTransform::tint(0x0000FF);
    tinted->draw(*rect(0, 0, 2, 2, 0xFF0000), nullptr, &blue);
    EXPECT_EQ(rawPixel(*tinted, 0, 0), 0xFF0000FFu);
}

TEST(BitmapDataDraw, ClipsToAMaskThatDoesNotShowItself) {
    auto target = BitmapData::create(8, 8, true, 0);
    Sprite source;
    auto content = std::make_shared<Sprite>();
    content->graphics().beginFill(0xFF0000);
    content->graphics().drawRect(0, 0, 8, 8);
    auto mask = rect(2, 2, 4, 3, 0x00FF00);
    // The mask is also an ordinary child, placed in content's coordinates. Painted as one it would
    // leave green in columns 2 to 5, which the picture below has no letter for.
    content->addChild(mask);
    content->setMask(mask);
    source.addChild(content);
    target->draw(source);
    EXPECT_EQ(picture(*target, {{0, '.'}, {RED, 'R'}}),
              (std::vector<std::string>{"........", "........", "..RRRR..", "..RRRR..", "..RRRR..",
                                        "........", "........", "........"}));
}

TEST(BitmapDataDraw, CompositesAnUnscaledBitmapLikeCairoDoes) {
    // Seed 7, 32x24 random pixels, content in (3, 2, 20, 15); tolerance 1 per channel for the
    // rounding of the row kernel against Cairo's.
    auto source = randomBitmap(32, 24, {3, 2, 20, 15}, 7);
    auto background = randomBitmap(32, 24, {0, 0, 32, 24}, 8);
    for (double alpha : {1.0, 0.6}) {
        SCOPED_TRACE(alpha);
        auto fast = background->clone();
        Sprite holder;
        auto view = std::make_shared<Bitmap>(source);
        // A whole-pixel offset without scaling. Content rows 2 to 16 land on -1 to 13, so the copy
        // must also drop a row above the target.
        view->setPosition(4, -3);
        view->setAlpha(alpha);
        holder.addChild(view);
        fast->draw(holder);

        auto reference = background->clone();
        cairo_t* cr = cairo_create(reference->surface());
        cairo_set_source_surface(cr, source->surface(), 4, -3);
        cairo_paint_with_alpha(cr, alpha);
        cairo_destroy(cr);
        EXPECT_LE(maxChannelDifference(*fast, *reference), 1);
    }
}

TEST(BitmapDataDraw, ShowsBitmapsWithSnappingSmoothingTintAndNothingOnceReleased) {
    auto source = BitmapData::create(2, 2, true, 0);
    source->fillRect({0, 0, 1, 2}, 0xFFFF0000);
    source->fillRect({1, 0, 1, 2}, 0xFF0000FF);
    // The view sits inside a holder because draw() ignores the position and scale of the source
    // itself. Capturing by reference lets the call after dispose() use the same, now released,
    // bitmap.
    auto drawView = [&](PixelSnapping snapping, bool smooth, double x, double scale,
                        const ColorTransform* ct = nullptr) {
        auto target = BitmapData::create(8, 4, true, 0);
        Sprite holder;
        auto view = std::make_shared<Bitmap>(source, snapping, smooth);
        view->setPosition(x, 0);
        view->setScale(scale);
        holder.addChild(view);
        target->draw(holder, nullptr, ct, nullptr, true);
        return target;
    };
    // 2.4 snaps to 2, leaving red and blue on whole columns 2 and 3. Unsnapped, blue starts at
    // 3.4, so column 3 mixes both colours.
    auto snapped = drawView(PixelSnapping::Auto, true, 2.4, 1);
    EXPECT_EQ(rawPixel(*snapped, 2, 0), RED);
    EXPECT_EQ(rawPixel(*snapped, 3, 0), 0xFF0000FFu);
    auto unsnapped = drawView(PixelSnapping::Never, true, 2.4, 1);
    EXPECT_NE(rawPixel(*unsnapped, 3, 0), 0xFF0000FFu);

    auto nearest = drawView(PixelSnapping::Auto, false, 0, 2);
    EXPECT_EQ(picture(*nearest, {{0, '.'}, {RED, 'R'}, {0xFF0000FF, 'B'}}),
              (std::vector<std::string>{"RRBB....", "RRBB....", "RRBB....", "RRBB...."}));
    auto smooth = drawView(PixelSnapping::Auto, true, 0, 2);
    // Smoothing blends across the edge between red and blue, giving colours without a letter;
    // nearest sampling above only doubles each pixel.
    EXPECT_NE(picture(*smooth, {{0, '.'}, {RED, 'R'}, {0xFF0000FF, 'B'}})[1].find('?'),
              std::string::npos);

    const ColorTransform tint = ColorTransform::tint(0x00FF00);
    auto tinted = drawView(PixelSnapping::Auto, false, 0, 1, &tint);
    EXPECT_EQ(rawPixel(*tinted, 0, 0), GREEN);
    EXPECT_EQ(rawPixel(*tinted, 1, 1), GREEN);
    ColorTransform halfRed;
    // Red 255 * 0.5 = 127.5 rounds to 0x80, blue 0 + 255 gives 0xFF, and alpha stays at 0xFF.
    halfRed.redMultiplier = 0.5;
    halfRed.blueOffset = 255;
    auto general = drawView(PixelSnapping::Auto, false, 0, 1, &halfRed);
    EXPECT_EQ(rawPixel(*general, 0, 0), 0xFF8000FFu);

    // Comes last because the earlier cases read these pixels. The view then draws nothing, and a
    // version equal to a fresh bitmap's shows that no change was recorded either.
    source->dispose();
    auto released = drawView(PixelSnapping::Auto, false, 0, 1);
    EXPECT_EQ(released->version(), BitmapData::create(8, 4, true, 0)->version());
    EXPECT_EQ(rawPixel(*released, 0, 0), 0u);
}
