/*
 * Drives the sticker tool with simulated touches and a manual clock, following a clip from press
 * to bake. A press puts a clip on a new layer and a drag moves it; the release hands it to the
 * pacer, which plays it to its last frame, where it is drawn into the layer's bitmap and
 * unregistered. Two things advance separately: painting.frames moves the eased pointer, while
 * ticks moves the clips' frames. A known sticker name has to be chosen before a touch places
 * anything, and the tests release the pointer before they press again.
 */
#include "tests/app/sketchwell/tools/stickers/StickerFixture.h"

#include "app/assets/clips/stickers/KiteFC.h"
#include "app/assets/clips/stickers/MagicHat01FC.h"
#include "app/assets/clips/stickers/MagicHat02FC.h"
#include "app/assets/clips/stickers/MagicHat03FC.h"
#include "sketchwell/tools/BrushTool.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using sketchwell::testkit::isBlank;

class AnimatedStickerToolTest : public testkit::StickerFixture {
protected:
    // Gives null past the end, so a test can assert on a missing layer instead of reading out of
    // range.
    std::shared_ptr<sketchwell::Layer> layerAt(std::size_t i) const {
        const auto created = painting.surface->createdLayers(0);
        return i < created.size() ? created[i] : nullptr;
    }
    // The clip a press makes, or null; the pointer stays down.
    std::shared_ptr<clips::MovieClip> pressFor(double x, double y) {
        painting.press(x, y);
        return tool.currentView();
    }
};

TEST_F(AnimatedStickerToolTest, ATouchPlacesNothingBeforeAChoiceOrForAnUnknownName) {
    painting.tap(80, 60);
    EXPECT_TRUE(painting.surface->createdLayers(0).empty());

    // Both taps with the unknown name together leave a single critical log, so the failure is
    // reported once and not per touch.
    choose("Unicorn");
    painting.tap(80, 60);
    painting.tap(80, 60);
    EXPECT_TRUE(painting.surface->createdLayers(0).empty());
    EXPECT_EQ(pacer.numMovies(), 0);
    EXPECT_EQ(logs.count("CRITICAL"), 1);
    EXPECT_TRUE(logs.contains("Unicorn"));
}

TEST_F(AnimatedStickerToolTest, ATapPlaysTheClipFromFrameOneAndBakesItsLastFrameWhereTouched) {
    std::vector<bool> blankAtDrawEnded;
    int drawStarts = 0;
    auto& surface = *painting.surface;
    surface.onDrawStarted().add(signals::ListenerKey(this, 1), [&] { ++drawStarts; });
    // Samples the bitmap at the moment of the signal, which records whether the bake had already
    // happened when drawing was said to end.
    surface.onDrawEnded().add(signals::ListenerKey(this, 2), [&] {
        blankAtDrawEnded.push_back(isBlank(*layerAt(0)->bitmapData()));
    });
    choose("Kite");
    tool.setSize(0.5);

    const auto clip = pressFor(80, 100);
    ASSERT_NE(clip, nullptr);
    const auto layer = layerAt(0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->graphicContainer().getChildAt(0), clip);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(clip->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(clip->x(), 80);
    EXPECT_DOUBLE_EQ(clip->y(), 100);
    ticks(5); // a dragged clip rests on its first frame
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(pacer.contains(*clip));

    // The release is what starts playback: the tool lets go of the clip and its layer, and from
    // here the pacer alone carries the clip to its end.
    painting.release(80, 100);
    EXPECT_TRUE(pacer.contains(*clip));
    EXPECT_EQ(drawStarts, 2);
    EXPECT_EQ(tool.currentView(), nullptr);
    EXPECT_EQ(tool.layer(), nullptr);
    // The clip starts on frame 1, so TOTAL_FRAMES - 2 ticks leave it one frame short of the end,
    // still registered and not yet baked.
    ticks(KiteFC::TOTAL_FRAMES - 2);
    EXPECT_EQ(clip->currentFrame(), KiteFC::TOTAL_FRAMES - 1);
    EXPECT_TRUE(isBlank(*layer->bitmapData()));
    EXPECT_EQ(registered("Kite"), 1u);

    ticks(1);
    const auto expected =
        testkit::renderedClip(std::make_shared<KiteFC>(), KiteFC::TOTAL_FRAMES, 80, 100, 0.5);
    // Without this check two blank bitmaps would also match, and the pixel comparison below would
    // prove nothing.
    ASSERT_FALSE(isBlank(*expected));
    EXPECT_EQ(testkit::differingPixels(*layer->bitmapData(), *expected), 0);
    EXPECT_EQ(layer->graphicContainer().numChildren(), 0);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(pacer.contains(*clip));
    EXPECT_EQ(registered("Kite"), 0u);
    // The surface's own end at the release, then the clip's end before its bake.
    EXPECT_EQ(blankAtDrawEnded, (std::vector<bool>{true, true}));
}

TEST_F(AnimatedStickerToolTest, TheFirstUpdateMovesNothingAndLaterOnesTakeTheClipToTheEasedPoint) {
    choose("DuckWalk");
    const auto clip = pressFor(40, 60);
    ASSERT_NE(clip, nullptr);
    painting.moveTo(120, 60);
    // Each frame covers a quarter of the distance left: 40 + 80 / 4 = 60, then 60 + 60 / 4 = 75.
    // The clip skips the first of these points and jumps straight to the second.
    painting.frames(1); // eased to x 60
    EXPECT_DOUBLE_EQ(clip->x(), 40);
    painting.frames(1); // eased to x 75
    EXPECT_DOUBLE_EQ(clip->x(), 75);
    EXPECT_DOUBLE_EQ(clip->y(), 60);
    painting.release(120, 60);
    // The release does not snap the clip to the finger at 120; it plays where the easing left it.
    EXPECT_DOUBLE_EQ(clip->x(), 75);
}

TEST_F(AnimatedStickerToolTest, ATouchAtCapacityPlacesNothingAndOneEndedClipMakesRoom) {
    struct Case {
        const char* name;
        int maxInstances;
    };
    const Case cases[] = {
        {"MossaMuddyPuddle", 2},  {"PotPlant", 2},  {"DuckWalk", 2}, {"Kite", 2},  {"FishBowl", 2},
        {"TibbetMuddyPuddle", 2}, {"JackInBox", 2}, {"MagicHat", 4}, {"Train", 2}, {"Copter", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clips left from the previous name would otherwise still be live and playing when the
        // next case starts.
        clearAll();
        choose(c.name);
        // One tick per clip keeps all of them far from their last frame, so the press after the
        // loop meets a full controller.
        for (int i = 0; i < c.maxInstances; ++i) {
            EXPECT_NE(pressFor(80, 60), nullptr);
            painting.release(80, 60);
            ticks(1);
        }
        // Compared as a before and after count, since a refused press must not leave an empty
        // layer behind.
        const std::size_t layers = painting.surface->createdLayers(0).size();
        EXPECT_EQ(pressFor(80, 60), nullptr);
        EXPECT_EQ(painting.surface->createdLayers(0).size(), layers);
        painting.release(80, 60);
        ASSERT_NE(tool.instanceOrNull(c.name), nullptr);
        EXPECT_EQ(tool.instanceOrNull(c.name)->maxInstances(), c.maxInstances);

        ticks(60); // longer than any sticker
        EXPECT_EQ(registered(c.name), 0u);
        EXPECT_NE(pressFor(80, 60), nullptr);
        painting.release(80, 60);
    }
}

TEST_F(AnimatedStickerToolTest, EachControllerCountsOnlyItsOwnClips) {
    // Two clips of each name fill both controllers at their limit of 2. Were the count shared, the
    // third press would already be refused.
    for (const char* name : {"Kite", "Kite", "Train", "Train"}) {
        choose(name);
        EXPECT_NE(pressFor(80, 60), nullptr) << name;
        painting.release(80, 60);
    }
    EXPECT_EQ(pacer.numMovies(), 4);
    choose("Kite");
    EXPECT_EQ(pressFor(80, 60), nullptr);
    painting.release(80, 60);
}

TEST_F(AnimatedStickerToolTest, TheNthLiveHatUsesTheNthClipSoTwoLiveHatsMayShareOne) {
    choose("MagicHat");
    std::vector<std::shared_ptr<clips::MovieClip>> hats;
    // Ten ticks after each release stagger the hats: when the loop ends they have played 30, 20
    // and 10 ticks.
    for (int i = 0; i < 3; ++i) {
        hats.push_back(pressFor(30.0 + 40 * i, 60));
        painting.release(30.0 + 40 * i, 60);
        ticks(10);
    }
    EXPECT_NE(dynamic_cast<MagicHat01FC*>(hats[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<MagicHat02FC*>(hats[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<MagicHat03FC*>(hats[2].get()), nullptr);

    // The first hat has had 30 ticks already, so this brings it to TOTAL_FRAMES - 1 in all, which
    // is its last frame, while the other two are still playing.
    ticks(MagicHat01FC::TOTAL_FRAMES - 1 - 30); // the first hat reaches its last frame
    EXPECT_EQ(registered("MagicHat"), 2u);
    const auto next = pressFor(80, 100);
    // The clip is picked by the number of live hats, not by which clip is free: two are live, so
    // the new one is third and repeats MagicHat03FC beside the one still playing.
    EXPECT_NE(dynamic_cast<MagicHat03FC*>(next.get()), nullptr);
    painting.release(80, 100);
}

TEST_F(AnimatedStickerToolTest, ClearTakesEveryClipAwayUnbakedAndATouchIsAcceptedAtOnce) {
    choose("Kite");
    const auto playing = pressFor(40, 100);
    painting.release(40, 100);
    ticks(3);
    // Leaves one clip playing and one held under the pointer, so the clear has to deal with both
    // states.
    const auto dragged = pressFor(120, 100);
    ASSERT_NE(dragged, nullptr);
    // The layers are fetched before the clear so that their bitmaps can still be inspected
    // afterwards.
    const auto first = layerAt(0);
    const auto second = layerAt(1);

    tool.clear();
    EXPECT_EQ(playing->parent(), nullptr);
    EXPECT_EQ(dragged->parent(), nullptr);
    EXPECT_EQ(pacer.numMovies(), 0);
    EXPECT_EQ(tool.currentView(), nullptr);
    // The pointer was still down during the clear; its late release must not start the clip that
    // was taken away.
    painting.release(120, 100);
    EXPECT_EQ(pacer.numMovies(), 0);
    ticks(60);
    EXPECT_TRUE(isBlank(*first->bitmapData()));
    EXPECT_TRUE(isBlank(*second->bitmapData()));

    painting.surface->clear();
    EXPECT_NE(pressFor(80, 100), nullptr);
    painting.release(80, 100);
    EXPECT_EQ(registered("Kite"), 1u);
}

// Strokes that end while a sticker plays may merge its layer into the base layer: the frame it
// showed then stays, and the clip's own end finds a disposed layer.
TEST_F(AnimatedStickerToolTest, ALayerMergedAtTheCapKeepsTheFrameShownAtTheMerge) {
    auto& surface = *painting.surface;
    // The sticker's layer and the two brush strokes make three, which is enough to merge the
    // oldest into the base.
    surface.setMaxLayers(3);
    choose("Kite");
    tool.setSize(0.5);
    const auto clip = pressFor(80, 100);
    painting.release(80, 100);
    const auto stickerLayer = layerAt(0);
    ticks(10); // the clip shows frame 11

    sketchwell::BrushTool brush;
    brush.setSize(2);
    surface.setTool(&brush);
    painting.tap(4, 4);
    painting.tap(4, 8); // the third layer: the oldest is merged
    EXPECT_TRUE(stickerLayer->disposed());
    const auto& base = *surface.baseLayerOrNull(0)->bitmapData();
    // Ten ticks from frame 1 give frame 11. The brush marks are on the newer layers, so the base
    // holds the sticker alone.
    const auto atMerge = testkit::renderedClip(std::make_shared<KiteFC>(), 11, 80, 100, 0.5);
    EXPECT_EQ(testkit::differingPixels(base, *atMerge), 0);

    // Runs the clip past its end: it must still unregister and detach, but add no later frame to
    // the base.
    ticks(60);
    EXPECT_EQ(testkit::differingPixels(base, *atMerge), 0);
    EXPECT_EQ(registered("Kite"), 0u);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(pacer.numMovies(), 0);
}

TEST_F(AnimatedStickerToolTest, ADragCutOffByDisablingTheSurfacePlaysAndBakesTheClip) {
    choose("Copter");
    const auto clip = pressFor(80, 100);
    ASSERT_NE(clip, nullptr);
    const auto layer = layerAt(0);
    // No release is sent here; disabling the surface has to end the drag just as a release would.
    painting.surface->setEnabled(false);
    EXPECT_TRUE(pacer.contains(*clip));
    ticks(60);
    EXPECT_FALSE(isBlank(*layer->bitmapData()));
    EXPECT_EQ(registered("Copter"), 0u);
}

TEST_F(AnimatedStickerToolTest, EachStickerPlaysItsSoundWithItsDelayAndStopsOrKeepsTheLastOne) {
    struct Case {
        const char* name;
        const char* sound;
        double delayMs;
        bool stopsPrevious;
    };
    const Case cases[] = {
        {"MossaMuddyPuddle", "mossa-splat-muddy-puddle", 300, true},
        {"PotPlant", "flower_growing", 0, false},
        {"DuckWalk", "sticker_duck", 1150, false},
        {"Kite", "kite", 0, false},
        {"FishBowl", "swishy_fish_jump_out_and_in", 0, false},
        {"TibbetMuddyPuddle", "mossa-splat-muddy-puddle", 300, true},
        {"JackInBox", "JackinBox_Boing", 200, true},
        {"MagicHat", "sticker_hat", 0, true},
        {"Train", "sticker_train", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAll();
        choose(c.name);
        // A reference to the shared list, so runs added by later taps show up in it.
        const auto& played = *runs[c.sound];
        painting.tap(80, 60);
        if (c.delayMs > 0) {
            // Stops one millisecond short of the deadline, 1149 of 1150 for DuckWalk, to show that
            // the sound starts neither early nor late. Sounds without a delay must start on the
            // tap itself.
            clock.tick(c.delayMs - 1);
            EXPECT_TRUE(played.empty());
            clock.tick(1);
        }
        ASSERT_EQ(played.size(), 1u);
        // Counts the runs of all sounds, so a wrong extra sound would fail here too.
        EXPECT_EQ(soundRuns(), 1u);

        painting.tap(80, 60);
        clock.tick(c.delayMs);
        ASSERT_EQ(played.size(), 2u);
        // The second tap either cuts off the first run or lets both overlap, depending on the
        // sticker.
        EXPECT_EQ(played[0]->isStopped, c.stopsPrevious);
        EXPECT_TRUE(played[1]->isPlaying());
    }

    clearAll();
    choose("Copter");
    painting.tap(80, 60);
    // Waits longer than the longest delay in the table, 1150 ms, so a delayed sound would have
    // been heard.
    clock.tick(2000);
    EXPECT_EQ(soundRuns(), 0u);
}

} // namespace
} // namespace app
