/*
 * Checks that OverlayRenderer redraws only what changed on a Stage and still ends up with the
 * right pixels. The tests render once to settle the buffer, change the display tree or its bitmap
 * data, render again, and then examine the returned rectangles, the buffer, or both. The areas are
 * compared exactly, so a change to the renderer's margin or tiling shows up here. The last test
 * applies random changes and compares a partial renderer with one that redraws everything.
 */
#include "platform/native/OverlayRenderer.h"
#include "platform/native/Bitmap.h"
#include "platform/native/Shape.h"
#include "platform/native/Sprite.h"

#include "tests/platform/native/NativeTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace native;
using namespace native::testkit;

namespace {

constexpr uint32_t RED = 0xFFFF0000;

// The rectangle is in the sprite's own coordinates; setPosition() moves it on top of that.
std::shared_ptr<Sprite> box(double x, double y, double w, double h, uint32_t rgb = 0xFF0000) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

constexpr int64_t TILE_AREA = int64_t(OverlayRenderer::TILE_SIZE) * OverlayRenderer::TILE_SIZE;

// Overlapping rectangles count twice, so an exact total also fails when areas are redrawn twice.
int64_t totalArea(const std::vector<IntRect>& rects) {
    int64_t a = 0;
    for (const IntRect& r : rects) {
        a += int64_t(r.width) * r.height;
    }
    return a;
}

// One rectangle must hold all of `what`; an area covered only by several together does not count.
bool covers(const std::vector<IntRect>& rects, const IntRect& what) {
    for (const IntRect& r : rects) {
        if (r.intersection(what) == what) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(OverlayRenderer, DrawsEverythingFirstAndThenOnlyWhatChanged) {
    Stage stage(256, 256);
    auto a = box(0, 0, 4, 4);
    a->setPosition(10, 10);
    stage.addChild(a);
    OverlayRenderer renderer(stage, 256, 256);
    EXPECT_EQ(renderer.render(), (std::vector<IntRect>{{0, 0, 256, 256}}));
    EXPECT_EQ(rawPixel(renderer.buffer(), 11, 11), RED);
    // Nothing changed since the last render, so there is nothing to redraw.
    EXPECT_TRUE(renderer.render().empty());

    a->setPosition(200, 150);
    const auto& moved = renderer.render();
    EXPECT_TRUE(covers(moved, {10, 10, 4, 4}));
    EXPECT_TRUE(covers(moved, {200, 150, 4, 4}));
    // A fill goes through Cairo, which paints by tiles: one tile where it is. Where it was,
    // nothing Cairo paints is left, so only its own pixels (and the margin) are redrawn.
    EXPECT_EQ(totalArea(moved), TILE_AREA + 8 * 8);
    EXPECT_EQ(rawPixel(renderer.buffer(), 11, 11), 0u);
    EXPECT_EQ(rawPixel(renderer.buffer(), 201, 151), RED);

    // The box has left the tree, yet its last drawn area must still be redrawn to erase it.
    stage.removeChild(*a);
    EXPECT_TRUE(covers(renderer.render(), {200, 150, 4, 4}));
    EXPECT_EQ(rawPixel(renderer.buffer(), 201, 151), 0u);

    renderer.invalidateAll();
    EXPECT_EQ(renderer.render(), (std::vector<IntRect>{{0, 0, 256, 256}}));
}

TEST(OverlayRenderer, RedrawsOnlyTheAppendedPartOfALine) {
    Stage stage(256, 256);
    auto tip = std::make_shared<Shape>();
    tip->graphics().lineStyle(4, 0xFF0000);
    tip->graphics().moveTo(10, 10);
    tip->graphics().lineTo(220, 10);
    stage.addChild(tip);
    OverlayRenderer renderer(stage, 256, 256);
    renderer.render();
    tip->graphics().lineTo(220, 40);
    const auto& rects = renderer.render();
    EXPECT_TRUE(covers(rects, {218, 10, 4, 30}));
    // The rasterised line paints the same pixels in any clip: just the new segment with its
    // half width and the margin, not the whole line, not a whole tile.
    EXPECT_EQ(totalArea(rects), (4 + 4) * (30 + 4 + 4));
    EXPECT_EQ(rawPixel(renderer.buffer(), 220, 30), RED);
}

TEST(OverlayRenderer, RedrawsChangedBitmapPixelsWhereTheViewShowsThem) {
    Stage stage(256, 256);
    auto data = BitmapData::create(200, 200, true, 0);
    auto view = std::make_shared<Bitmap>(data);
    view->setPosition(10, 20);
    stage.addChild(view);
    OverlayRenderer renderer(stage, 256, 256);
    renderer.render();
    // Only the data changes, with no call on the view. Pixel (3, 4) shows at (10 + 3, 20 + 4) =
    // (13, 24).
    data->fillRect({3, 4, 2, 2}, 0xFFFF0000);
    const auto& rects = renderer.render();
    EXPECT_TRUE(covers(rects, {13, 24, 2, 2}));
    EXPECT_EQ(totalArea(rects), 6 * 6); // the pixels and the margin: bitmaps need no tiles
    EXPECT_EQ(rawPixel(renderer.buffer(), 14, 25), RED);
}

TEST(OverlayRenderer, FollowsAMovingMaskAndScalesToBufferPixels) {
    Stage stage(32, 32);
    auto content = box(0, 0, 32, 32);
    auto mask = box(0, 0, 4, 4);
    stage.addChild(content);
    stage.addChild(mask);
    content->setMask(mask);
    // Two buffer pixels per stage unit: the 4 by 4 mask lets through buffer pixels 0 to 7, and
    // after the move to 10 those from 20 to 27.
    OverlayRenderer renderer(stage, 64, 64, 2.0);
    renderer.render();
    EXPECT_EQ(rawPixel(renderer.buffer(), 7, 7), RED);
    EXPECT_EQ(rawPixel(renderer.buffer(), 8, 8), 0u);
    // The content itself does not change; moving its mask alone must redraw both the old and the
    // new opening.
    mask->setPosition(10, 10);
    renderer.render();
    EXPECT_EQ(rawPixel(renderer.buffer(), 7, 7), 0u);
    EXPECT_EQ(rawPixel(renderer.buffer(), 21, 21), RED);
    EXPECT_EQ(rawPixel(renderer.buffer(), 28, 28), 0u);
}

namespace {
// Declared ahead because the test comes before the definition. It returns void, as ASSERT_EQ
// requires; a failure leaves only this function, so the next scale still runs.
void checkPartialEqualsFull(double scale);
}

TEST(OverlayRenderer, RedrawsPartlyExactlyAsAFullRedrawWould) {
    // Seed 1234; 150 random changes on a 200x150 stage (several tiles) at two scales, each
    // followed by a partial render that must equal a full render of the same tree, pixel for
    // pixel. The layer bitmap and a mask over the live content change too.
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        checkPartialEqualsFull(scale);
    }
}

namespace {

void checkPartialEqualsFull(double scale) {
    constexpr int W = 200, H = 150;
    const int bw = int(W * scale), bh = int(H * scale);
    // One generator feeds every choice, so adding or removing a draw changes all the steps after
    // it.
    std::mt19937 rng(1234);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    Stage stage(W, H);
    // Owns the objects too, so a box taken out of the tree stays alive and can be added again.
    std::vector<std::shared_ptr<DisplayObject>> objects;
    auto layerData = BitmapData::create(W, H, true, 0);
    auto layer = std::make_shared<Bitmap>(layerData);
    stage.addChild(layer);
    auto live = std::make_shared<Sprite>();
    stage.addChild(live);
    for (int i = 0; i < 4; ++i) {
        auto s = box(0, 0, uniform(4, 40), uniform(4, 40), rng() & 0xFFFFFF);
        s->setPosition(uniform(0, W), uniform(0, H));
        live->addChild(s);
        // The four boxes must stay at indices 0 to 3, because case 7 picks from objects[rng() %
        // 4].
        objects.push_back(s);
    }
    auto tip = std::make_shared<Shape>();
    live->addChild(tip);
    auto mask = box(0, 0, 120, 90);
    stage.addChild(mask);
    live->setMask(mask);
    objects.push_back(mask);
    objects.push_back(layer);
    OverlayRenderer partial(stage, bw, bh, scale);
    OverlayRenderer full(stage, bw, bh, scale);
    // Neither renderer has drawn yet, so the first partial render covers the whole buffer and
    // counts here as well.
    int64_t redrawn = 0;
    for (int step = 0; step < 150; ++step) {
        SCOPED_TRACE(step);
        auto& o = *objects[rng() % objects.size()];
        // An extra alpha change for about half of the layer's turns; the switch below still runs
        // afterwards.
        if (&o == layer.get() && rng() % 2 == 0) {
            layer->setAlpha(uniform(0, 1));
        }
        switch (rng() % 8) {
        case 0:
            // From -20, so that objects also hang over the left and top edges.
            o.setPosition(uniform(-20, W), uniform(-20, H));
            break;
        case 1:
            o.setVisible(!o.visible());
            break;
        case 2:
            o.setAlpha(uniform(0, 1));
            break;
        case 3:
            o.setRotation(uniform(0, 360));
            break;
        case 4:
            // Set anew for each curve, since the clear() in case 6 drops the style and an unstyled
            // curve draws nothing.
            tip->graphics().lineStyle(uniform(1, 6), rng() & 0xFFFFFF, 1);
            tip->graphics().curveTo(uniform(0, W), uniform(0, H), uniform(0, W), uniform(0, H));
            break;
        case 5:
            // The rectangle may reach past the bitmap: x = 197 with width 6 ends at 203 of 200.
            // The colour is forced opaque.
            layerData->fillRect({int(rng() % W), int(rng() % H), 6, 5},
                                0xFF000000 | (rng() & 0xFFFFFF));
            break;
        case 6:
            if (rng() % 2 == 0) {
                tip->graphics().clear();
            } else {
                // Copies the live content into the layer's bitmap, so the layer changes while the
                // live tree stays as it is.
                layerData->draw(*live);
            }
            break;
        case 7:
            if (o.parent() != nullptr) {
                live->removeChild(o);
            } else {
                live->addChildAt(objects[rng() % 4], int(rng() % 4));
            }
            break;
        }
        redrawn += totalArea(partial.render());
        // Without this the second renderer would redraw partly as well, and the two could share
        // the same mistake.
        full.invalidateAll();
        full.render();
        for (int y = 0; y < bh; ++y) {
            for (int x = 0; x < bw; ++x) {
                ASSERT_EQ(rawPixel(partial.buffer(), x, y), rawPixel(full.buffer(), x, y))
                    << x << "," << y;
            }
        }
    }
    // The limit is the cost of 150 full redraws, 150 * 200 * 150 = 4,500,000 at scale 1. A
    // renderer that redrew everything each time would pass the pixel comparison but fail here.
    EXPECT_LT(redrawn, int64_t(150) * bw * bh); // the partial renders did redraw less
}

} // namespace
