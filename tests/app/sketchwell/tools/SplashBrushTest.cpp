/*
 * Paints with a SplashBrush on a 160 by 120 surface and checks when a stroke's paint moves from
 * the layer's live children into its bitmap. Input goes in through the Painting, while the
 * splashes run on the fixture's Tweens, which the tests advance by hand to stop before, during or
 * after a splash. A released stroke stays pending while its end splash plays, and the tests
 * complete it by time, by a new press, by letting go of the tool or by a clear. They then read the
 * layer's pixels to see what was baked.
 */
#include "app/sketchwell/tools/SplashBrush.h"

#include "tests/sketchwell/Painting.h"

#include "framework/math/Rnd.h"
#include "platform/tween/Tweens.h"
#include "sketchwell/tools/BrushTool.h"

#include <gtest/gtest.h>

#include <cmath>

namespace app {
namespace {

using sketchwell::testkit::alphaAt;
using sketchwell::testkit::isBlank;
using sketchwell::testkit::Painting;
using sketchwell::testkit::rgbAt;

constexpr uint32_t PAINT = 0x3366CC;
constexpr double SIZE = 10;
// Play time in milliseconds at 24 frames a second. The cast keeps the division fractional: 10
// frames would give 416.67, not 416. Tests step 1 ms to either side of it.
const double SPLASH_MS = double(Splash01FC::PART_FRAMES[0]) * 1000 / 24;

// Painted pixels farther than `radius` from (cx, cy): what a baked splash would leave.
int paintedBeyond(const native::BitmapData& bitmap, double cx, double cy, double radius) {
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // Measured from the pixel's centre, hence the half: pixel 80 covers 80 to 81.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            count += d > radius && alphaAt(bitmap, x, y) != 0 ? 1 : 0;
        }
    }
    return count;
}

class SplashBrushTest : public ::testing::Test {
public:
    void SetUp() override {
        // A fixed seed makes anything drawn from Rnd repeat, so the pixel checks see the same
        // picture in every run.
        framework::Rnd::seed(11);
        brush.setColour(PAINT);
        brush.setSize(SIZE);
        painting.surface->setMaxLayers(3);
        painting.surface->setTool(&brush);
        painting.surface->onDrawEnded().add(signals::ListenerKey(this, 1), [this] { ++drawEnds; });
    }
    std::shared_ptr<sketchwell::Layer> layerAt(std::size_t i) const {
        const auto created = painting.surface->createdLayers(0);
        // Null instead of a read past the end, so a test can assert on a layer that was not
        // created.
        return i < created.size() ? created[i] : nullptr;
    }
    // A press held still while the start splash plays out, then the release.
    void strokeAfterStartSplash(double x, double y) {
        painting.press(x, y);
        // One millisecond past the start splash, so that after the release the end splash is the
        // one still playing.
        tweens.advance(SPLASH_MS + 1);
        painting.release(x, y);
    }

    // The order of these members matters: the brush is built from the tweens, and destruction runs
    // backwards, so the painting goes before the brushes its surface may point to.
    tween::Tweens tweens;
    SplashBrush brush{tweens};
    sketchwell::BrushTool plainBrush;
    Painting painting{{0, 0, 160, 120}};
    int drawEnds = 0;
};

TEST_F(SplashBrushTest, ATapShowsADotAndTwoSplashesAndBakesOnlyWhenTheEndSplashHasPlayed) {
    painting.tap(80, 60);
    EXPECT_EQ(drawEnds, 1);
    EXPECT_TRUE(brush.hasPendingEnd());
    const auto layer = layerAt(0);
    ASSERT_NE(layer, nullptr);
    const auto& live = layer->graphicContainer();
    ASSERT_EQ(live.numChildren(), 3); // the tip, the start splash, the end splash
    // The splash sits one pixel right of and below the tap, which is why the circles below are
    // centred on (81, 61).
    EXPECT_EQ(live.getChildAt(1)->x(), 81);
    EXPECT_EQ(live.getChildAt(1)->y(), 61);
    EXPECT_TRUE(isBlank(*layer->bitmapData()));

    tweens.advance(SPLASH_MS - 1);
    EXPECT_TRUE(brush.hasPendingEnd());
    EXPECT_TRUE(isBlank(*layer->bitmapData()));

    // 1 ms short plus 2 ms comes to SPLASH_MS + 1, just past the end.
    tweens.advance(2);
    EXPECT_FALSE(brush.hasPendingEnd());
    EXPECT_EQ(brush.layer(), nullptr);
    EXPECT_EQ(live.numChildren(), 0);
    const auto& bitmap = *layer->bitmapData();
    EXPECT_EQ(bitmap.getPixel32(80, 60), 0xFF000000u | PAINT);
    // The radius is 10 / 2 + 3 = 8. The dot reaches 5 from its own centre, which lies about 1.4
    // from the circle's, so the dot stays inside and paint beyond must come from a splash.
    EXPECT_EQ(paintedBeyond(bitmap, 81, 61, SIZE / 2 + 3), 0);
}

TEST_F(SplashBrushTest, AStrokeBegunDuringTheEndSplashCompletesTheEarlierOneWithTheSplashInIt) {
    painting.tap(40, 60);
    tweens.advance(SPLASH_MS / 2);
    painting.press(120, 60);

    const auto first = layerAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(alphaAt(*first->bitmapData(), 40, 60), 255u);
    // The opposite of the tap test: the splash was still showing when the press forced the bake,
    // so it is baked along with the dot.
    EXPECT_GT(paintedBeyond(*first->bitmapData(), 41, 61, SIZE / 2 + 3), 0);
    EXPECT_EQ(brush.layer(), layerAt(1));
    EXPECT_EQ(rgbAt(*first->bitmapData(), 40, 60), PAINT);

    painting.release(120, 60);
    // The second stroke was released at half a splash, so its end falls at one and a half. This
    // step reaches one splash plus 1 ms, where the first splash's finish must not complete the
    // second stroke.
    tweens.advance(SPLASH_MS / 2 + 1); // the first end splash plays out
    EXPECT_TRUE(brush.hasPendingEnd());
    tweens.advance(SPLASH_MS / 2);
    EXPECT_FALSE(brush.hasPendingEnd());
    EXPECT_EQ(alphaAt(*layerAt(1)->bitmapData(), 120, 60), 255u);
    EXPECT_EQ(alphaAt(*first->bitmapData(), 120, 60), 0u);
}

TEST_F(SplashBrushTest, LettingGoOfTheToolDuringTheEndSplashBakesTheStrokeWithoutTheSplash) {
    struct Case {
        const char* name;
        void (*letGo)(SplashBrushTest&);
    };
    const Case cases[] = {
        {"disabled", [](SplashBrushTest& t) { t.painting.surface->setEnabled(false); }},
        {"tool change", [](SplashBrushTest& t) { t.painting.surface->setTool(&t.plainBrush); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        painting.surface->clear();
        painting.surface->setTool(&brush);
        strokeAfterStartSplash(80, 60);
        const auto layer = layerAt(0);
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(brush.hasPendingEnd());

        c.letGo(*this);
        EXPECT_FALSE(brush.hasPendingEnd());
        EXPECT_EQ(brush.layer(), nullptr);
        EXPECT_EQ(layer->graphicContainer().numChildren(), 0);
        EXPECT_EQ(alphaAt(*layer->bitmapData(), 80, 60), 255u);
        EXPECT_EQ(paintedBeyond(*layer->bitmapData(), 81, 61, SIZE / 2 + 3), 0);

        // Runs past the moment the end splash would have finished, to show that no late completion
        // adds to the bitmap.
        tweens.advance(SPLASH_MS + 1);
        EXPECT_EQ(paintedBeyond(*layer->bitmapData(), 81, 61, SIZE / 2 + 3), 0);
    }
}

// A colour picked while the end splash plays is the next stroke's: the pending end bakes the
// last part of the stroke in the colour it was painted in, however it completes.
TEST_F(SplashBrushTest, AColourPickedDuringTheEndSplashLeavesTheEndingStrokeInItsOwnColour) {
    constexpr uint32_t NEXT = 0xCC3333;
    struct Case {
        const char* name;
        void (*complete)(SplashBrushTest&);
    };
    const Case cases[] = {
        {"splash plays out", [](SplashBrushTest& t) { t.tweens.advance(SPLASH_MS + 1); }},
        {"next stroke", [](SplashBrushTest& t) { t.painting.press(120, 60); }},
        {"disabled", [](SplashBrushTest& t) { t.painting.surface->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "next stroke" case leaves a press down. Releasing it and letting its end splash
        // finish keeps that stroke out of the case that follows.
        painting.release(120, 60);
        tweens.advance(SPLASH_MS + 1);
        painting.surface->clear();
        painting.surface->setEnabled(true);
        brush.setColour(PAINT);
        painting.tap(40, 60);
        const auto layer = layerAt(0);
        ASSERT_NE(layer, nullptr);
        brush.setColour(NEXT);

        c.complete(*this);
        // Holds for "next stroke" too: the press completes the old end, and the new stroke has
        // none until its release.
        EXPECT_FALSE(brush.hasPendingEnd());
        EXPECT_EQ(rgbAt(*layer->bitmapData(), 40, 60), PAINT);
        // Baking in the old colour must not leave that colour set on the brush.
        EXPECT_EQ(brush.colour(), NEXT);
    }
}

TEST_F(SplashBrushTest, AClearDuringTheEndSplashLeavesItsCompletionHarmless) {
    painting.tap(80, 60);
    // This shared pointer keeps the layer object alive after the clear, so its disposed state can
    // still be read.
    const auto layer = layerAt(0);
    painting.surface->clear();
    tweens.advance(SPLASH_MS + 1);
    EXPECT_FALSE(brush.hasPendingEnd());
    EXPECT_TRUE(layer->disposed());
    painting.tap(80, 60);
    EXPECT_EQ(brush.layer(), layerAt(0));
}

} // namespace
} // namespace app
