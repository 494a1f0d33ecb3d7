/*
 * Paints with a BucketTool and checks the splodges it lays, how they grow, which layer they are
 * baked into and which sounds run. Two sources of time are kept apart: painting.frames() delivers
 * a stroke's updates, and the tween clock, ticked by hand, runs the growth after a release and the
 * splash. The sounds are fakes whose runs are listed and can be completed by a test. The splodge
 * clip is a plain square, so the scale it was baked at can be read from the edges of the paint.
 * Tests of set-up and lifetime build their own clock, sounds and tool instead of using the
 * fixture.
 */
#include "app/sketchwell/tools/BucketTool.h"

#include "tests/framework/LogCapture.h"
#include "tests/framework/sound/FakeSound.h"
#include "tests/sketchwell/Painting.h"

#include "app/model/ids/SndId.h"
#include "app/sketchwell/tools/gen/Splash.h"
#include "framework/math/Rnd.h"
#include "framework/service/RecordingTracker.h"
#include "framework/sound/AudioGroup.h"
#include "platform/tween/Clock.h"
#include "sketchwell/tools/BrushTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace app {
namespace {

using framework::testkit::FakeRuns;
using framework::testkit::FakeSound;
using sketchwell::testkit::alphaAt;
using sketchwell::testkit::isBlank;
using sketchwell::testkit::Painting;
using sketchwell::testkit::rgbAt;

constexpr uint32_t PAINT = 0x3366CC;
// The test splodge: a square of 2 × HALF units around its origin, so a bake shows its size.
constexpr double HALF = 2;
// A little past the growth (and the splash, which lasts as long).
constexpr double PAST_GROWTH_MS = BucketTool::GROWTH_SECONDS * 1000 + 1;

ClipFactory square(const char* name) {
    // The factory builds a new clip on each call and holds just the pointer to the name, so the
    // name must outlive it, as a string literal does.
    return [name] {
        auto clip = std::make_shared<clips::MovieClip>(1, [](clips::MovieClip& c, int) {
            c.graphics().beginFill(0xFFFFFF);
            // Centred on the origin, so scaling spreads it evenly: at scale s it reaches 2 × s to
            // each side of its position.
            c.graphics().drawRect(-HALF, -HALF, 2 * HALF, 2 * HALF);
            c.graphics().endFill();
        });
        clip->setName(name);
        return clip;
    };
}

// The group "fx" with the tin's three sounds; each sound's runs are recorded apart.
struct TinSounds {
    explicit TinSounds(tween::Clock& clock) : fx(clock, "fx") {
        // The group takes ownership of the sound, but the run list is shared, so a test can still
        // read and complete the runs.
        fx.addItem(std::string(SndId::PAINT_SPLODGE1), std::make_unique<FakeSound>(start, 1000));
        fx.addItem(std::string(SndId::PAINT_SLODGE_LONG), std::make_unique<FakeSound>(busy, 1000));
        fx.addItem(std::string(SndId::PAINT_SPLODGE2), std::make_unique<FakeSound>(complete, 1000));
    }
    std::shared_ptr<FakeRuns> start = std::make_shared<FakeRuns>();
    std::shared_ptr<FakeRuns> busy = std::make_shared<FakeRuns>();
    std::shared_ptr<FakeRuns> complete = std::make_shared<FakeRuns>();
    framework::AudioGroup fx;
};

class BucketToolTest : public ::testing::Test {
public:
    void SetUp() override {
        // The drag test counts the distinct clip names it meets, so the random sequence has to be
        // the same in every run.
        framework::Rnd::seed(3);
        tool.setColour(PAINT);
        painting.surface->setTool(&tool);
    }
    std::shared_ptr<sketchwell::Layer> layerAt(std::size_t i) const {
        const auto created = painting.surface->createdLayers(0);
        return i < created.size() ? created[i] : nullptr;
    }
    // The tin's container of live content in the layer, null when it is not there.
    static const native::DisplayObjectContainer* liveIn(const sketchwell::Layer& layer) {
        // Gives null both for an empty layer and for a first child that is not a container. The
        // pointer does not own the container, so use it just as long as something else holds it.
        const auto& graphic = layer.graphicContainer();
        return graphic.numChildren() == 0 ? nullptr
                                          : dynamic_cast<const native::DisplayObjectContainer*>(
                                                graphic.getChildAt(0).get());
    }
    static std::shared_ptr<native::DisplayObject>
    topOf(const native::DisplayObjectContainer& live) {
        // Children are drawn in order, so the last one is on top: the newest splodge during a
        // drag, but the splash after a tap.
        return live.numChildren() == 0 ? nullptr : live.getChildAt(live.numChildren() - 1);
    }
    // Moves the tween clock without delivering stroke updates; those come from painting.frames().
    void advance(double ms) { clock.tick(ms); }
    // The first frame of a stroke only records the point; the busy loop waits for the start sound.
    void endStartSound() { sounds.start->back()->complete(); }

    // The clock comes first because the sounds and the tool are built on it. The painting comes
    // last and so is destroyed first, while the tools its surface points to still exist.
    tween::Clock clock;
    TinSounds sounds{clock};
    BucketTool tool{{square("a"), square("b"), square("c")}, sounds.fx, clock.tweens()};
    sketchwell::BrushTool otherTool;
    Painting painting{{0, 0, 160, 120}};
};

TEST_F(BucketToolTest, ATapLaysOneSplodgeUnderASplashGrowsItToElevenAndBakesIt) {
    painting.tap(80, 60);
    const auto layer = layerAt(0);
    ASSERT_NE(layer, nullptr);
    const auto* live = liveIn(*layer);
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->numChildren(), 2);
    const auto splodge = live->getChildAt(0);
    const auto splash = std::dynamic_pointer_cast<Splash>(live->getChildAt(1));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splodge->x(), 80);
    EXPECT_EQ(splodge->y(), 60);
    EXPECT_EQ(splodge->colorTransform(), native::ColorTransform::tint(PAINT));
    EXPECT_TRUE(splodge->cacheAsBitmap());
    EXPECT_EQ(splash->x(), 80);
    EXPECT_EQ(splash->y(), 60);
    EXPECT_EQ(splash->scaleX(), 1);
    EXPECT_EQ(splash->colorTransform(), native::ColorTransform::tint(PAINT));
    // The press plays the start sound and the release the completion sound. With no update in
    // between, the busy loop has had no chance to start.
    EXPECT_EQ(sounds.start->size(), 1u);
    EXPECT_EQ(sounds.complete->size(), 1u);
    EXPECT_TRUE(sounds.busy->empty());
    EXPECT_EQ(tool.layer(), layer);

    advance(250);
    EXPECT_GT(splodge->scaleX(), 1);
    EXPECT_LT(splodge->scaleX(), 11);
    EXPECT_EQ(splodge->scaleY(), splodge->scaleX());
    // Until the growth ends the paint is live content, and the bitmap stays empty.
    EXPECT_TRUE(isBlank(*layer->bitmapData()));

    // Brings the total to PAST_GROWTH_MS, 1 ms beyond the end of the growth.
    advance(PAST_GROWTH_MS - 250);
    EXPECT_DOUBLE_EQ(splodge->scaleX(), 11);
    EXPECT_EQ(tool.layer(), nullptr);
    EXPECT_EQ(layer->graphicContainer().numChildren(), 0);
    // A growth that runs to its end plays the completion sound a second time, after the one at the
    // release.
    EXPECT_EQ(sounds.complete->size(), 2u);
    // Scale 11: the square spans 80 ± 22.
    const auto& bitmap = *layer->bitmapData();
    // From 58 up to 102: pixel 58 is the first one painted and 101 the last.
    EXPECT_EQ(alphaAt(bitmap, 57, 60), 0u);
    EXPECT_EQ(alphaAt(bitmap, 58, 60), 255u);
    EXPECT_EQ(alphaAt(bitmap, 101, 60), 255u);
    EXPECT_EQ(alphaAt(bitmap, 102, 60), 0u);
    EXPECT_EQ(rgbAt(bitmap, 80, 60), PAINT);
}

// Records each splodge laid during a drag to the right, and whether every counted update that
// moved the eased point past the spacing laid one.
TEST_F(BucketToolTest, ALongDragLaysGrowingSplodgesPastEverySpacingAndBakesTheLastAtRelease) {
    struct Case {
        const char* name;
        double size;
        double spacing;
    };
    // The expected spacing is the threshold divided by the size: 20 / 5 = 4 and 20 / 1 = 20. A
    // larger size therefore lays splodges closer together.
    const Case cases[] = {{"before any tin is picked", 5, 4}, {"after a pick", 1, 20}};
    std::size_t laidBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tool.setSpeed(1);
        tool.setNewFillThreshold(20);
        tool.setSize(c.size);
        // Layers pile up from case to case, so the count before the press is the index of the
        // layer this stroke will create.
        const std::size_t layerIndex = painting.surface->createdLayers(0).size();

        painting.press(10, 60);
        painting.moveTo(150, 60);
        const auto layer = layerAt(layerIndex);
        ASSERT_NE(layer, nullptr);
        const auto* live = liveIn(*layer);
        ASSERT_NE(live, nullptr);
        // The press itself has already laid one splodge, so the list is never empty and back() can
        // be used throughout.
        std::vector<std::shared_ptr<native::DisplayObject>> laid{topOf(*live)};
        std::set<std::string> names{laid.back()->name()};
        double eased = 10;
        for (int frame = 1; frame <= 30; ++frame) {
            painting.frames(1);
            if (frame == 1) {
                EXPECT_TRUE(sounds.busy->empty());
                // Completed after the first update, so the busy loop can begin in one of the later
                // ones.
                endStartSound();
            }
            // The finger jumps to 150 at once, but the tool works from an eased point that follows
            // it over several frames; spacing is judged on that point.
            const double now = tool.input()->getPoint(1).x;
            // Laying a new splodge takes the previous one out of the live content, so one child
            // remains however many were laid.
            ASSERT_EQ(live->numChildren(), 1) << frame;
            const auto top = topOf(*live);
            const bool isNew = top != laid.back();
            // One update that covers more than the spacing has to lay a splodge: with a spacing of
            // 4, going from 10 to 15 must. The first update is left out because it records the
            // point and lays nothing.
            if (frame >= 2 && now - eased > c.spacing) {
                EXPECT_TRUE(isNew) << frame;
            }
            if (isNew) {
                // The other half of the rule: a new splodge must lie farther than the spacing from
                // the last one laid.
                EXPECT_GT(top->x() - laid.back()->x(), c.spacing) << frame;
                EXPECT_EQ(top->x(), now);
                laid.push_back(top);
                names.insert(top->name());
            }
            eased = now;
        }
        painting.release(150, 60);

        // No clock tick has passed since the release: a long stroke is baked at once, without a
        // growth at the end.
        EXPECT_EQ(tool.layer(), nullptr);
        EXPECT_EQ(liveIn(*layer), nullptr);
        EXPECT_EQ(sounds.busy->size(), 1u);
        EXPECT_TRUE(sounds.busy->back()->isStopped);
        EXPECT_EQ(sounds.complete->size(), 1u);
        // Emptied so that the next case counts its runs from zero.
        sounds.busy->clear();
        sounds.complete->clear();
        for (std::size_t i = 1; i < laid.size(); ++i) {
            // A splodge stops growing when the next one replaces it, and the next ends up larger,
            // so the scales must rise along the drag.
            EXPECT_GT(laid[i]->scaleX(), laid[i - 1]->scaleX()) << i;
        }
        // The last splodge is the tallest: its top edge shows the size it was baked at.
        const int column = int(laid.back()->x());
        // Half the side times the scale: at scale 5 the top edge is 60 - 10 = 50. Row 51 must be
        // painted and row 49 empty; the row in between is skipped because a fractional edge covers
        // it only in part.
        const double top = 60 - HALF * laid.back()->scaleX();
        const auto& bitmap = *layer->bitmapData();
        EXPECT_EQ(alphaAt(bitmap, column, int(top) + 1), 255u);
        EXPECT_EQ(rgbAt(bitmap, column, int(top) + 1), PAINT);
        EXPECT_EQ(alphaAt(bitmap, column, int(top) - 1), 0u);
        // Zero marks the first case, since a finished case has laid at least one. Its narrow
        // spacing lays enough splodges to meet all three clips; the wider spacing of the second
        // case must lay fewer.
        if (laidBefore == 0) {
            EXPECT_EQ(names.size(), 3u);
        } else {
            EXPECT_LT(laid.size(), laidBefore);
        }
        laidBefore = laid.size();
    }
}

// A press held still: every update after the first is counted, unless the point lies on an axis.
// Fewer than ten counted updates make a short stroke, whose splodge grows by ten from the scale
// it reached.
TEST_F(BucketToolTest, HeldStrokesGrowPerCountedUpdateAndOnlyShortOnesGrowAtTheEnd) {
    struct Case {
        const char* name;
        double x;
        double y;
        int frames;
        double scale;
        bool isShort;
    };
    // Each counted update adds 0.25 to a starting scale of 1: 40 give 1 + 10 = 11, 10 give 3.5 and
    // 9 give 3.25. The frame numbers are one higher because the first update is not counted. On an
    // edge one coordinate is 0, so nothing counts and the scale stays 1.
    const Case cases[] = {{"40 counted updates", 80, 60, 41, 11, false},
                          {"10 counted updates", 80, 60, 11, 3.5, false},
                          {"9 counted updates", 80, 60, 10, 3.25, true},
                          {"on the left edge", 0, 60, 41, 1, true},
                          {"on the top edge", 80, 0, 41, 1, true}};
    tool.setSpeed(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t layerIndex = painting.surface->createdLayers(0).size();
        painting.press(c.x, c.y);
        painting.frames(c.frames);
        const auto layer = layerAt(layerIndex);
        ASSERT_NE(layer, nullptr);
        const auto* live = liveIn(*layer);
        ASSERT_NE(live, nullptr);
        const auto splodge = topOf(*live);
        EXPECT_DOUBLE_EQ(splodge->scaleX(), c.scale);

        painting.release(c.x, c.y);
        // A short stroke keeps its layer while it grows on; a longer one has let go of it by the
        // time the release returns.
        EXPECT_EQ(tool.layer() != nullptr, c.isShort);
        advance(PAST_GROWTH_MS);
        EXPECT_EQ(tool.layer(), nullptr);
        // The test's own pointer keeps the splodge readable after the bake. The growth is added to
        // the scale reached: 3.25 becomes 13.25, and 1 becomes 11.
        EXPECT_DOUBLE_EQ(splodge->scaleX(), c.isShort ? c.scale + 10 : c.scale);
    }
}

TEST_F(BucketToolTest, APressWhileATapIsEndingBakesTheGrowingSplodgeIntoTheNewLayer) {
    painting.tap(40, 60);
    const auto first = layerAt(0);
    ASSERT_NE(first, nullptr);
    advance(250);

    painting.press(120, 60);
    const auto second = layerAt(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tool.layer(), second);
    // The new press cuts off the completion sound that the tap's release had started.
    EXPECT_TRUE(sounds.complete->back()->isStopped);
    EXPECT_EQ(sounds.start->size(), 2u);
    EXPECT_TRUE(sounds.start->back()->isPlaying());
    // The live content moves as a whole to the new stroke's layer, so the tap's paint will be
    // baked there and its own layer stays blank.
    EXPECT_EQ(liveIn(*first), nullptr);
    const auto* live = liveIn(*second);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->numChildren(), 3); // the growing splodge, its splash, the new splodge
    EXPECT_EQ(live->getChildAt(0)->x(), 40);
    EXPECT_EQ(topOf(*live)->x(), 120);

    // Ends the tap's growth, 250 ms of which had passed before the press.
    advance(PAST_GROWTH_MS - 250);
    EXPECT_TRUE(isBlank(*first->bitmapData()));
    EXPECT_EQ(alphaAt(*second->bitmapData(), 40, 60), 255u);
    // The new stroke's splodge holds the earlier stroke's completion back.
    EXPECT_EQ(tool.layer(), second);
    EXPECT_EQ(live->numChildren(), 1);
    // The growth ended without its second completion sound, because the tool is busy with the new
    // stroke.
    EXPECT_EQ(sounds.complete->size(), 1u);

    painting.release(120, 60);
    // The second press saw no updates, so it is a short stroke and needs the full growth time
    // before it is baked.
    advance(PAST_GROWTH_MS);
    EXPECT_EQ(tool.layer(), nullptr);
    EXPECT_EQ(liveIn(*second), nullptr);
    EXPECT_EQ(rgbAt(*second->bitmapData(), 120, 60), PAINT);
    EXPECT_EQ(alphaAt(*second->bitmapData(), 120, 60), 255u);
}

TEST_F(BucketToolTest, EveryTapTakesANewLayerAndCountsTowardTheCap) {
    painting.surface->setMaxLayers(2);
    painting.tap(30, 60);
    // Letting the first tap finish matters: a press during its growth would carry its splodge over
    // into the second layer.
    advance(PAST_GROWTH_MS);
    const auto first = layerAt(0);
    painting.press(80, 60);
    const auto second = layerAt(1);
    painting.release(80, 60);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);

    // The second tap filled the depth, so its release merged the first into the base layer.
    const auto base = painting.surface->baseLayerOrNull(0);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(alphaAt(*base->bitmapData(), 30, 60), 255u);
    // The merged layer has left the list, so the second one moves down to index 0.
    ASSERT_EQ(painting.surface->createdLayers(0).size(), 1u);
    EXPECT_EQ(layerAt(0), second);
    // The second splodge is baked after the merge, and its paint must go to its own layer, not
    // into the base.
    advance(PAST_GROWTH_MS);
    EXPECT_EQ(alphaAt(*second->bitmapData(), 80, 60), 255u);
    EXPECT_EQ(alphaAt(*base->bitmapData(), 80, 60), 0u);
}

// A tap cut off while it grows keeps the paint it would have shown: the full-grown splodge.
TEST_F(BucketToolTest, LettingGoOfTheToolWhileATapGrowsBakesItFullGrown) {
    struct Case {
        const char* name;
        void (*letGo)(BucketToolTest&);
    };
    const Case cases[] = {
        {"tool change", [](BucketToolTest& t) { t.painting.surface->setTool(&t.otherTool); }},
        {"disabled", [](BucketToolTest& t) { t.painting.surface->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case did: the clear empties the layer list, so index 0 is this
        // case's layer, and the surface gets its enabled state and its tool back.
        painting.surface->clear();
        painting.surface->setEnabled(true);
        painting.surface->setTool(&tool);
        painting.tap(40, 60);
        // Well before the end of the growth, so paint out to pixel 61 shows that the bake jumped
        // to the full scale.
        advance(100);
        const auto layer = layerAt(0);
        ASSERT_NE(layer, nullptr);

        c.letGo(*this);
        EXPECT_EQ(tool.layer(), nullptr);
        EXPECT_EQ(liveIn(*layer), nullptr);
        // Scale 11: the square spans 40 ± 22.
        EXPECT_EQ(alphaAt(*layer->bitmapData(), 61, 60), 255u);
        EXPECT_EQ(alphaAt(*layer->bitmapData(), 62, 60), 0u);
        // Past the time the growth would have ended: the bitmap must not change again.
        advance(PAST_GROWTH_MS);
        EXPECT_EQ(alphaAt(*layer->bitmapData(), 62, 60), 0u);
        // Just the run from the release; a growth that is cut off plays no second one.
        EXPECT_EQ(sounds.complete->size(), 1u);
        sounds.complete->clear();
    }
}

TEST_F(BucketToolTest, DisablingTheSurfaceMidDragBakesTheLiveSplodgeAndStopsTheLoop) {
    painting.press(120, 60);
    painting.frames(1);
    endStartSound();
    // With the start sound over, these updates start the busy loop.
    painting.frames(3);
    const auto layer = layerAt(0);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(sounds.busy->size(), 1u);
    // Completing a run makes the tool start another, which shows up as a second entry. The one to
    // be stopped below is therefore the newest, not the first.
    sounds.busy->back()->complete(); // the loop comes round again
    ASSERT_EQ(sounds.busy->size(), 2u);
    ASSERT_TRUE(sounds.busy->back()->isPlaying());

    painting.surface->setEnabled(false);
    EXPECT_FALSE(sounds.busy->back()->isPlaying());
    EXPECT_EQ(tool.layer(), nullptr);
    EXPECT_EQ(liveIn(*layer), nullptr);
    EXPECT_EQ(rgbAt(*layer->bitmapData(), 120, 60), PAINT);
    EXPECT_EQ(alphaAt(*layer->bitmapData(), 120, 60), 255u);
}

TEST_F(BucketToolTest, ASizeOrSpeedOfZeroLaysOneSplodgeForTheWholeDrag) {
    struct Case {
        const char* name;
        double size;
        double speed;
    };
    // Either zero is enough to rule out a second splodge, however far the eased point travels; the
    // other value is an ordinary one.
    const Case cases[] = {{"size 0", 0, 1}, {"speed 0", 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tool.setSize(c.size);
        tool.setSpeed(c.speed);
        const std::size_t layerIndex = painting.surface->createdLayers(0).size();
        painting.press(10, 60);
        painting.moveTo(150, 60);
        const auto layer = layerAt(layerIndex);
        ASSERT_NE(layer, nullptr);
        const auto* live = liveIn(*layer);
        ASSERT_NE(live, nullptr);
        const auto first = topOf(*live);
        painting.frames(20);
        // Compares identity, not position: the splodge laid at the press must still be the live
        // one after 20 updates.
        EXPECT_EQ(topOf(*live), first);
        painting.release(150, 60);
        // Twenty updates make this a long stroke, so it is baked at the release without a clock
        // tick.
        EXPECT_EQ(tool.layer(), nullptr);
    }
}

TEST(BucketToolSetUp, ATinWithoutItsSoundsSaysSoOnceEachAndStillPaints) {
    const auto tracker = std::make_shared<framework::RecordingTracker>();
    framework::testkit::LogCapture logs(tracker);
    tween::Clock clock;
    // The group has the expected name but no sounds in it.
    framework::AudioGroup silent(clock, "fx");
    BucketTool tool({square("a")}, silent, clock.tweens());
    // The constructor reports the missing sounds, one warning for each of the three, and logs
    // nothing else.
    EXPECT_EQ(logs.count("WARNING"), 3);
    EXPECT_EQ(logs.lines().size(), 3u);
    EXPECT_TRUE(logs.contains("paint_slodge_long"));

    Painting painting{{0, 0, 160, 120}};
    tool.setColour(PAINT);
    painting.surface->setTool(&tool);
    painting.tap(80, 60, 3);
    clock.tick(PAST_GROWTH_MS);
    const auto created = painting.surface->createdLayers(0);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(rgbAt(*created[0]->bitmapData(), 80, 60), PAINT);
    // Still three: playing the missing sounds during a stroke must not repeat the warnings.
    EXPECT_EQ(logs.count("WARNING"), 3);
    // A silent tin is no crash: nothing reaches the tracker.
    EXPECT_THAT(tracker->transcript, ::testing::IsEmpty());
}

TEST(BucketToolSetUp, ATinWithoutSplodgeClipsSaysSoAndEndsItsStrokesAtOnce) {
    const auto tracker = std::make_shared<framework::RecordingTracker>();
    framework::testkit::LogCapture logs(tracker);
    tween::Clock clock;
    TinSounds sounds(clock);
    // The list is not empty: it holds one factory with no function in it, which the tool must
    // notice instead of calling.
    BucketTool tool({ClipFactory{}}, sounds.fx, clock.tweens());
    EXPECT_EQ(logs.count("WARNING"), 1);
    EXPECT_EQ(logs.lines().size(), 1u);

    Painting painting{{0, 0, 160, 120}};
    painting.surface->setTool(&tool);
    painting.press(20, 60);
    painting.moveTo(120, 60);
    painting.frames(5);
    painting.release(120, 60);
    // With no splodge to grow there is nothing to wait for, so the layer is let go at the release.
    EXPECT_EQ(tool.layer(), nullptr);
    const auto created = painting.surface->createdLayers(0);
    // The stroke takes a layer all the same, and leaves it blank.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(isBlank(*created[0]->bitmapData()));
    EXPECT_EQ(logs.count("WARNING"), 1);
    EXPECT_THAT(tracker->transcript, ::testing::IsEmpty());
}

// The splash of a tap lies in the layer and plays on after the tin is gone.
TEST(BucketToolLifetime, ATinDestroyedWhileItsSplashPlaysLeavesNoListenerOnIt) {
    tween::Clock clock;
    TinSounds sounds(clock);
    Painting painting{{0, 0, 160, 120}};
    // Held by pointer so that the test can destroy the tool while the painting, the clock and the
    // splash live on.
    auto tool = std::make_unique<BucketTool>(std::vector<ClipFactory>{square("a")}, sounds.fx,
                                             clock.tweens());
    painting.surface->setTool(tool.get());
    painting.tap(80, 60);
    const auto created = painting.surface->createdLayers(0);
    ASSERT_EQ(created.size(), 1u);
    const auto* live = BucketToolTest::liveIn(*created[0]);
    ASSERT_NE(live, nullptr);
    // After a tap the splash is the topmost child. This pointer keeps it alive beyond the tool.
    const auto splash = std::dynamic_pointer_cast<Splash>(BucketToolTest::topOf(*live));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->onDispose().numListeners(), 1u);

    // The tool has to take its listener off the splash here, or disposing of the splash later
    // would call into a destroyed object.
    tool.reset();
    EXPECT_EQ(splash->onDispose().numListeners(), 0u);
    // Runs out the time of the splash and the growth, so a callback still bound to the tool would
    // fire now.
    clock.tick(PAST_GROWTH_MS);
    EXPECT_EQ(painting.surface->tool(), nullptr);
}

} // namespace
} // namespace app
