#include "sketchwell/Sketchwell.h"

#include "tests/sketchwell/Painting.h"

#include "platform/native/Bitmap.h"
#include "platform/native/OverlayRenderer.h"
#include "platform/native/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace sketchwell {
namespace {

using native::BitmapData;
using native::IntRect;
using native::Rectangle;

// Layer pixels from a fixed seed: runs of transparent, opaque and any pixels, as painted layers
// hold, so that skipped, copied and blended stretches all occur.
constexpr uint32_t SEED = 20261226;
// The snapshot samples by rows where the full renderer goes through Cairo; both round each
// blend once, so a channel may differ by 1 (the bitmap's alpha becomes a byte either way).
constexpr int TOLERANCE = 1;

void paintRandomly(BitmapData& bitmap, const IntRect& area, std::mt19937& rng) {
    std::uniform_int_distribution<uint32_t> byte(0, 255);
    uint32_t kind = 0;
    int left = 0;
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            if (left-- <= 0) {
                kind = byte(rng) % 3;
                left = int(byte(rng) % 23);
            }
            const uint32_t colour = byte(rng) << 16 | byte(rng) << 8 | byte(rng);
            const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : byte(rng);
            bitmap.setPixel32(x, y, alpha << 24 | colour);
        }
    }
}

std::shared_ptr<native::Shape> filledRect(const Rectangle& r, uint32_t rgb) {
    auto shape = std::make_shared<native::Shape>();
    shape->graphics().beginFill(rgb, 0.75);
    shape->graphics().drawRect(r.x, r.y, r.width, r.height);
    shape->graphics().endFill();
    return shape;
}

// A surface with something of everything a snapshot meets: painted base layers in two depths,
// a faded layer, live content above painted pixels, hidden live content, an interactive layer
// (its bitmap not shown), a layer whose bitmap snaps, and one clipped by inherit mode's mask.
std::shared_ptr<Sketchwell> busySurface(const Rectangle& viewport, std::mt19937& rng) {
    auto surface = std::make_shared<Sketchwell>(viewport);
    const int w = int(viewport.width), h = int(viewport.height);
    paintRandomly(*surface->baseLayerOrNull(0)->bitmapData(), {3, 5, w / 2, h / 2}, rng);

    const auto faded = surface->getLayer(LayerOptions{});
    paintRandomly(*faded->bitmapData(), {0, 0, w, h}, rng);
    faded->setAlpha(0.6);

    const auto live = surface->getLayer(LayerOptions{});
    paintRandomly(*live->bitmapData(), {w / 3, 1, w / 2, h - 2}, rng);
    live->enterEditMode(filledRect({2.5, 4, 20, 9.5}, 0x3366CC));

    LayerOptions hiddenContent;
    hiddenContent.graphicContainerVisibility = false;
    const auto hidden = surface->getLayer(hiddenContent);
    hidden->enterEditMode(filledRect({0, 0, 30, 30}, 0xFF0000));

    LayerOptions interactive;
    interactive.interactive = true;
    paintRandomly(*surface->getLayer(interactive)->bitmapData(), {0, 0, w, h}, rng);

    LayerOptions outline;
    outline.depth = 1;
    outline.snapping = native::PixelSnapping::Always;
    const auto top = surface->getLayer(outline);
    paintRandomly(*top->bitmapData(), {w - 20, h - 15, 20, 15}, rng);

    LayerOptions stamp = outline;
    stamp.snapping = native::PixelSnapping::Auto;
    const auto stamped = surface->getLayer(stamp);
    auto picture = BitmapData::create(12, 10, true, 0);
    paintRandomly(*picture, picture->rect(), rng);
    stamped->enterInheritMode(native::Bitmap(picture));
    stamped->move(-4, viewport.height - 3);
    paintRandomly(*stamped->bitmapData(), {0, 0, 9, 9}, rng);
    return surface;
}

TEST(SketchwellSnapshot, SamplesTheSamePixelsAsDrawingTheWholeSurface) {
    const Rectangle viewports[] = {{0, 0, 61, 47}, {-2, 3, 64, 40}, {5, -7, 37, 52}};
    // Scales whose steps are exact in fixed point: at others the renderer's sampling drifts by
    // a rounding that depends on where each of its operations starts.
    const double scales[] = {0.25, 0.5, 1, 2};
    std::mt19937 rng(SEED);
    for (const Rectangle& viewport : viewports) {
        for (const double scale : scales) {
            SCOPED_TRACE(::testing::Message()
                         << viewport.x << "," << viewport.y << " at " << scale);
            const auto surface = busySurface(viewport, rng);
            const auto fast = surface->createSnapshot(scale);
            ASSERT_NE(fast, nullptr);
            auto full = BitmapData::create(fast->width(), fast->height(), true, 0);
            const auto scaling = native::Matrix::scaling(scale, scale);
            full->draw(*surface, &scaling, nullptr, &viewport, false);

            for (int y = 0; y < fast->height(); ++y) {
                for (int x = 0; x < fast->width(); ++x) {
                    const uint32_t a = fast->pixels()[y * fast->width() + x];
                    const uint32_t b = full->pixels()[y * full->width() + x];
                    for (int shift : {24, 16, 8, 0}) {
                        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
                        ASSERT_LE(std::abs(d), TOLERANCE) << "pixel " << x << "," << y << std::hex
                                                          << " fast 0x" << a << " full 0x" << b;
                    }
                }
            }
        }
    }
}

// At a quarter scale output pixel i shows source pixel 4i + 1: the one under its centre, a
// centre on an edge between two source pixels taking the one before it.
TEST(SketchwellSnapshot, AQuarterScaleSnapshotShowsTheSecondPixelOfEachFour) {
    Sketchwell surface({0, 0, 8, 4});
    auto& base = *surface.baseLayerOrNull(0)->bitmapData();
    for (int x = 0; x < 8; ++x) {
        base.setPixel32(x, 1, 0xFF000000u | uint32_t(x) * 0x20);
    }
    const auto snapshot = surface.createSnapshot(0.25);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->getPixel32(0, 0), 0xFF000020u);
    EXPECT_EQ(snapshot->getPixel32(1, 0), 0xFF0000A0u);
}

// Layers disposed by the merge leave their memory to the next layer made: it must be as
// fresh as a new bitmap, and whoever still holds the old bitmap sees it released.
TEST(SketchwellReuse, ALayerAfterAMergeStartsBlankOnTheMergedLayersMemory) {
    Sketchwell surface({0, 0, 16, 12});
    const auto first = surface.getLayer(LayerOptions{});
    const auto held = first->bitmapData();
    held->fillRect({2, 3, 5, 4}, 0xFFFF0000);
    const uint32_t* memory = held->pixels();
    surface.flattenDepth(0);

    EXPECT_TRUE(first->disposed());
    EXPECT_EQ(first->bitmapData(), nullptr);
    EXPECT_TRUE(held->isDisposed());
    EXPECT_EQ(surface.baseLayerOrNull(0)->bitmapData()->getPixel32(3, 4), 0xFFFF0000u);

    const auto second = surface.getLayer(LayerOptions{});
    const auto& fresh = *second->bitmapData();
    EXPECT_EQ(fresh.pixels(), memory);
    EXPECT_TRUE(testkit::isBlank(fresh));
    EXPECT_EQ(fresh.contentBounds(), IntRect{});
    EXPECT_EQ(fresh.version(), 0u);
}

// A spare is all zero: a layer with a fill colour starts from fresh memory and leaves the spare
// to the next transparent layer.
TEST(SketchwellReuse, ALayerWithAFillColourLeavesTheSpareToTheNextClearLayer) {
    Sketchwell surface({0, 0, 16, 12});
    const auto first = surface.getLayer(LayerOptions{});
    first->bitmapData()->fillRect({0, 0, 4, 4}, 0xFFFF0000);
    const uint32_t* memory = first->bitmapData()->pixels();
    surface.flattenDepth(0);
    LayerOptions tinted;
    tinted.transparentColor = 0x80FFFFFF;
    const auto layer = surface.getLayer(tinted);
    EXPECT_EQ(layer->bitmapData()->getPixel32(0, 0), 0x80FFFFFFu);
    EXPECT_EQ(layer->bitmapData()->getPixel32(15, 11), 0x80FFFFFFu);
    EXPECT_EQ(surface.getLayer(LayerOptions{})->bitmapData()->pixels(), memory);
}

// What the overlay shows after layers were merged, reused and painted again is what a full
// redraw of the same tree shows: a reused bitmap starts a change log of its own.
TEST(SketchwellReuse, TheOverlayRedrawsWhatAReusedLayerShows) {
    testkit::Painting painting({4, 4, 32, 24});
    native::OverlayRenderer renderer(*painting.stage, 160, 120);
    auto& surface = *painting.surface;
    const IntRect paints[] = {{0, 0, 12, 10}, {20, 14, 12, 10}, {6, 6, 8, 8}};
    uint32_t colour = 0xFFFF0000;
    for (const IntRect& r : paints) {
        surface.getLayer(LayerOptions{})->bitmapData()->fillRect(r, colour);
        renderer.render();
        surface.flattenDepth(0);
        renderer.render();
        colour = (colour >> 8) | 0xFF000000u;
    }
    const auto top = surface.getLayer(LayerOptions{});
    top->bitmapData()->fillRect({1, 18, 5, 5}, 0xFF00FF00);
    renderer.render();

    native::OverlayRenderer fresh(*painting.stage, 160, 120);
    fresh.render();
    const auto& a = renderer.buffer();
    const auto& b = fresh.buffer();
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            ASSERT_EQ(a.getPixel32(x, y), b.getPixel32(x, y)) << x << "," << y;
        }
    }
}

} // namespace
} // namespace sketchwell
