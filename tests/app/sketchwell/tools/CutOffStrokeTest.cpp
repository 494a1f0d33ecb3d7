/*
 * Cuts strokes off in the middle of a drag, by disabling the surface or changing its tool, and
 * checks that they end up as a release would have left them. A Bench holds the tools, the painting
 * surface and the tweens that drive the splash, so a test advances frames and splash time
 * separately. Each case lets go first and sends the late release afterwards, then looks at the
 * layers' bitmaps, at children still live on the surface and at whether a further stroke works
 * normally.
 */
#include "app/sketchwell/tools/BrushTuning.h"
#include "app/sketchwell/tools/MultiColourBrushTool.h"
#include "app/sketchwell/tools/SplashBrush.h"

#include "tests/sketchwell/Painting.h"

#include "framework/math/Rnd.h"
#include "platform/tween/Tweens.h"
#include "sketchwell/tools/BrushTool.h"
#include "sketchwell/tools/EraserTool.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using sketchwell::testkit::alphaAt;
using sketchwell::testkit::countPixels;
using sketchwell::testkit::isBlank;
using sketchwell::testkit::liveChildren;
using sketchwell::testkit::Painting;

constexpr uint32_t PAINT = 0x3366CC;
constexpr uint32_t BASE_PAINT = 0xFF884422;
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;
constexpr double SIZE = 10;
// The splash's first part in milliseconds at 24 frames a second: 12 frames would give 500.
const double SPLASH_MS = double(Splash01FC::PART_FRAMES[0]) * 1000 / 24;

enum class Which { SplashBrush, Rainbow, Eraser };

struct ToolCase {
    const char* name;
    Which which;
};

// The brushes alone, for the tests about paint left behind. The eraser is added only in the list
// below, as it puts down no paint.
constexpr ToolCase BRUSHES[] = {{"splash brush", Which::SplashBrush}, {"rainbow", Which::Rainbow}};
constexpr ToolCase TOOLS[] = {
    {"splash brush", Which::SplashBrush}, {"rainbow", Which::Rainbow}, {"eraser", Which::Eraser}};

// The app's three line tools on a surface of their own: a stroke cut off leaves the surface
// drawing until a later stroke ends, so every case starts from a fresh one.
struct Bench {
    Bench() {
        // A fixed seed makes the random draws the same in every case, so the pixel checks can be
        // repeated.
        framework::Rnd::seed(11);
        splashBrush.setColour(PAINT);
        splashBrush.setSize(SIZE);
        tuneMultiColourBrush(rainbow);
        rainbow.setSize(SIZE);
        eraser.setSize(30);
        painting.surface->setMaxLayers(3);
    }
    // The eraser's case leaves the switch and is answered by the last line, so there is a return
    // on every path.
    sketchwell::BezierLineTool& tool(Which which) {
        switch (which) {
        case Which::SplashBrush:
            return splashBrush;
        case Which::Rainbow:
            return rainbow;
        case Which::Eraser:
            break;
        }
        return eraser;
    }
    // A press held still while the start splash plays out, then a drag of four frames to the
    // right, not yet flushed.
    void dragFrom(double x, double y) {
        painting.press(x, y);
        // One millisecond more than the splash lasts, so that it is over before the pointer moves.
        // The drag then ends 80 to the right, which is why a start at 40 is released at 120.
        tweens.advance(SPLASH_MS + 1);
        painting.moveTo(x + 80, y);
        painting.frames(4);
    }
    const sketchwell::Layer& base() const { return *painting.surface->baseLayerOrNull(0); }

    // The order of the members matters. The tweens come before the splash brush that is built with
    // them, and the painting comes last, so it is destroyed first, while the tools its surface may
    // point to still exist.
    tween::Tweens tweens;
    SplashBrush splashBrush{tweens};
    MultiColourBrushTool rainbow;
    sketchwell::EraserTool eraser;
    sketchwell::BrushTool plainBrush;
    Painting painting{{0, 0, 160, 120}};
};

struct LetGo {
    // Names the way of cutting off in the trace; the lambdas capture nothing, so a plain function
    // pointer can hold them.
    const char* name;
    void (*run)(Bench&);
};

// A change during a stroke waits for its end; a second one takes effect at once.
constexpr LetGo LET_GOS[] = {
    {"disabled", [](Bench& b) { b.painting.surface->setEnabled(false); }},
    {"tool changed twice",
     [](Bench& b) {
         b.painting.surface->setTool(&b.plainBrush);
         b.painting.surface->setTool(&b.plainBrush);
     }},
};

TEST(CutOffStrokeTest, AStrokeCutOffMidDragIsFinishedAsItsReleaseWouldFinishIt) {
    for (const ToolCase& t : TOOLS) {
        for (const LetGo& letGo : LET_GOS) {
            SCOPED_TRACE(std::string(t.name) + ", " + letGo.name);
            Bench bench;
            auto& surface = *bench.painting.surface;
            // An opaque base gives the eraser something to remove: the alpha at the start point
            // goes from 255 to 0.
            surface.baseLayerOrNull(0)->bitmapData()->fillRect({0, 0, 160, 120}, BASE_PAINT);
            auto& tool = bench.tool(t.which);
            surface.setTool(&tool);
            bench.dragFrom(40, 60);
            // Taken before the cut, since the tool gives up its layer when the stroke ends and the
            // bitmap is still needed for the check below.
            const auto layer = tool.layer();
            ASSERT_NE(layer, nullptr);

            letGo.run(bench);
            bench.painting.release(120, 60);
            EXPECT_EQ(tool.layer(), nullptr);
            EXPECT_EQ(liveChildren(surface), 0);
            EXPECT_EQ(countPixels(*surface.createSnapshot(), OPAQUE_WHITE), 0);
            // The eraser works on the base bitmap itself, while a brush paints on the layer of its
            // own stroke, so the result is looked for in different places.
            if (t.which == Which::Eraser) {
                EXPECT_EQ(alphaAt(*bench.base().bitmapData(), 40, 60), 0u);
            } else {
                EXPECT_EQ(alphaAt(*layer->bitmapData(), 40, 60), 255u);
            }

            // Nothing of the stroke comes late: no end splash waits to end it again.
            bench.tweens.advance(SPLASH_MS + 1);
            EXPECT_FALSE(bench.splashBrush.hasPendingEnd());
            EXPECT_EQ(liveChildren(surface), 0);
        }
    }
}

// The eraser works on the bitmaps: what a brush left live would survive it.
TEST(CutOffStrokeTest, ABrushStrokeCutOffByAChangeToTheEraserIsErasedByIt) {
    for (const ToolCase& t : BRUSHES) {
        SCOPED_TRACE(t.name);
        Bench bench;
        auto& surface = *bench.painting.surface;
        surface.setTool(&bench.tool(t.which));
        bench.dragFrom(40, 60);
        // The first change waits for the stroke to end; the repeat is what cuts it off.
        surface.setTool(&bench.eraser);
        surface.setTool(&bench.eraser);
        bench.painting.release(120, 60);

        // The eraser starts where the brush did and goes on to 140, past the brush's end at 120,
        // and its size of 30 covers the brush's 10.
        bench.painting.press(40, 60);
        bench.painting.moveTo(140, 60);
        bench.painting.frames(12);
        bench.painting.release(140, 60);
        EXPECT_EQ(liveChildren(surface), 0);
        EXPECT_TRUE(isBlank(*surface.createSnapshot()));
    }
}

TEST(CutOffStrokeTest, TheSameBrushReactivatedAfterACutOffDrawsItsNextStrokeAsUsual) {
    for (const ToolCase& t : BRUSHES) {
        SCOPED_TRACE(t.name);
        Bench bench;
        auto& surface = *bench.painting.surface;
        auto& tool = bench.tool(t.which);
        surface.setTool(&tool);
        bench.dragFrom(40, 30);
        // The start's own update, four frames in dragFrom and these two make seven. If that count
        // lived on into the next stroke, its paint would reach the bitmap too early.
        bench.painting.frames(2); // seven updates
        // Disabling cuts the stroke off and enabling brings the same tool back. The release that
        // follows still belongs to the first stroke.
        surface.setEnabled(false);
        surface.setEnabled(true);
        bench.painting.release(120, 30);

        bench.painting.press(40, 90);
        bench.tweens.advance(SPLASH_MS + 1);
        bench.painting.moveTo(120, 90);
        bench.painting.frames(9); // with the start's own update: ten updates
        const auto layer = tool.layer();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer, surface.createdLayers(0).back());
        // After ten updates the start of the stroke is not yet in the bitmap; the eleventh puts it
        // there. This holds only if the count began again at zero.
        EXPECT_EQ(alphaAt(*layer->bitmapData(), 40, 90), 0u);
        bench.painting.frames(1);
        EXPECT_EQ(alphaAt(*layer->bitmapData(), 40, 90), 255u);

        bench.painting.release(120, 90);
        bench.tweens.advance(SPLASH_MS + 1);
        EXPECT_EQ(tool.layer(), nullptr);
        EXPECT_EQ(liveChildren(surface), 0);
        // One layer for each stroke: the cut-off neither added one nor made the second stroke
        // reuse the first.
        EXPECT_EQ(surface.createdLayers(0).size(), 2u);
    }
}

} // namespace
} // namespace app
