#include "app/sketchwell/tools/items/TrumpetTool.h"
#include "app/sketchwell/tools/items/WandTool.h"

#include "tests/app/sketchwell/tools/items/ItemsFixture.h"

#include "app/assets/clips/tools/NoteFC.h"
#include "app/assets/clips/tools/StarsFC.h"
#include "app/model/ids/SndId.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace app {
namespace {

// What tells that an item's action has started: the clip whose frame goes back to 1 then.
using Clip = std::shared_ptr<clips::MovieClip>;
using ActionClip = std::function<Clip(const Clip& item)>;

struct RippleCase {
    const char* name;
    std::function<std::unique_ptr<ChainedItemTool>(tween::Tweens&, assets::SoundAssets&)> make;
    ActionClip actionClip;
    // Seconds of one item's action.
    double actionSeconds;
};

const RippleCase WAND{
    "wand",
    [](tween::Tweens& t, assets::SoundAssets& s) { return std::make_unique<WandTool>(t, s); },
    [](const Clip& item) { return item->getClipByName(StarsFC::SPARKS); }, 1.0};
const RippleCase TRUMPET{
    "trumpet",
    [](tween::Tweens& t, assets::SoundAssets& s) { return std::make_unique<TrumpetTool>(t, s); },
    [](const Clip& item) { return item; }, 0.55};

class RippleToolsTest : public testkit::ItemsFixture {
protected:
    void SetUp() override {
        addSounds({SndId::WAND_TOOL, SndId::TRUMPET1, SndId::TRUMPET2, SndId::TRUMPET3,
                   SndId::TRUMPET4, SndId::TRUMPET5});
    }
    void make(const RippleCase& c) {
        painting.surface->setTool(nullptr);
        tool = c.make(clock.tweens(), sounds);
        actionClip = c.actionClip;
        // Small items 40 apart, so that they do not overlap.
        tool->setSize(0.25);
        tool->setNewItemThreshold(156);
        use(*tool);
    }
    Clip item(std::size_t chain, std::size_t index) const {
        return (*tool->chains()[chain])[index]->item();
    }
    std::vector<Clip> items(std::size_t chain) const {
        std::vector<Clip> out;
        for (const auto& binding : *tool->chains()[chain]) {
            out.push_back(binding->item());
        }
        return out;
    }
    bool hasStarted(const Clip& item) const {
        const auto clip = actionClip(item);
        return clip->currentFrame() < clip->totalFrames();
    }
    static bool areEnabled(const std::vector<Clip>& chain) {
        return std::all_of(chain.begin(), chain.end(),
                           [](const auto& i) { return i->buttonMode(); });
    }

    struct Timings {
        std::vector<double> startMs; // -1: never started
        double endMs = -1;           // when the chain was enabled again
    };
    // Runs the clock for `ms` after a tap and tells when each item of the chain started and when
    // the chain took taps again.
    Timings watch(const std::vector<Clip>& chain, double ms) {
        Timings t;
        t.startMs.assign(chain.size(), -1);
        for (double at = TICK_MS; at <= ms + 1e-9; at += TICK_MS) {
            clock.tick(TICK_MS);
            for (std::size_t i = 0; i < chain.size(); ++i) {
                if (t.startMs[i] < 0 && hasStarted(chain[i])) {
                    t.startMs[i] = at;
                }
            }
            if (t.endMs < 0 && areEnabled(chain)) {
                t.endMs = at;
            }
        }
        return t;
    }
    // Within the tick that reaches the expected time, never before it.
    static void expectAt(double observedMs, double expectedMs) {
        EXPECT_GE(observedMs, expectedMs - 1e-6);
        EXPECT_LE(observedMs, expectedMs + TICK_MS + 1e-6);
    }

    std::unique_ptr<ChainedItemTool> tool;
    ActionClip actionClip;
};

TEST_F(RippleToolsTest, ATapRipplesFromTheTappedItemOutwardAndEndsWithTheLastAction) {
    struct Shape {
        std::vector<double> xs;
        std::size_t tapped;
        std::vector<double> startMs; // by item, from the tap
        int lastStarter;
    };
    for (const RippleCase* c : {&WAND, &TRUMPET}) {
        const double action = c->actionSeconds * 1000;
        const Shape shapes[] = {
            {{80}, 0, {0}, 0},
            // In a chain of two the other item follows when the tapped one has finished.
            {{40, 80}, 1, {action, 0}, 0},
            {{20, 60, 100, 140}, 2, {100, 50, 0, 50}, 0},
        };
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(::testing::Message() << c->name << ", " << shape.xs.size() << " items");
            make(*c);
            layChain(shape.xs, 60);
            run(1000);
            const auto chain = items(0);
            ASSERT_EQ(chain.size(), shape.xs.size());
            const int ends = drawEnds;
            const std::size_t soundsBefore = plays.size();

            ASSERT_TRUE(tapOn(*chain[shape.tapped]));
            EXPECT_FALSE(areEnabled(chain));
            const Timings t = watch(chain, 2000);
            for (std::size_t i = 0; i < chain.size(); ++i) {
                SCOPED_TRACE(i);
                expectAt(t.startMs[i], shape.startMs[i]);
            }
            expectAt(t.endMs, shape.startMs[std::size_t(shape.lastStarter)] + action);
            EXPECT_EQ(drawEnds, ends + 1);
            // Taps start no stroke.
            EXPECT_EQ(tool->container()->numChildren(), int(chain.size()));
            // The wand's ripple is silent; every note sounds once as its shake starts.
            EXPECT_EQ(plays.size() - soundsBefore, c == &WAND ? 0u : chain.size());
        }
    }
}

TEST_F(RippleToolsTest, ARipplingChainIgnoresTapsWhileAnotherChainRipplesOnItsOwn) {
    make(WAND);
    layChain({20, 60, 100}, 30);
    layChain({80}, 90);
    run(1000);
    const auto first = items(0);
    const auto second = items(1);
    const int ends = drawEnds;

    ASSERT_TRUE(tapOn(*first[0]));
    run(200);
    ASSERT_TRUE(tapOn(*first[2]));
    ASSERT_TRUE(tapOn(*second[0]));
    EXPECT_FALSE(areEnabled(second));
    const Timings t = watch(second, 1000);
    expectAt(t.startMs[0], 0);
    expectAt(t.endMs, 1000);
    // The first chain ended once, 0.1 s + 1 s after its tap; the second one once.
    EXPECT_TRUE(areEnabled(first));
    EXPECT_EQ(drawEnds, ends + 2);
    EXPECT_EQ(tool->container()->numChildren(), 4);
}

TEST_F(RippleToolsTest, ANewStarGrowsSpinsAndSoundsInOneOfItsColours) {
    for (const double size : {1.0, 2.0}) {
        SCOPED_TRACE(size);
        make(WAND);
        tool->setSize(size);
        plays.clear();
        const int starts = drawStarts;
        stroke({{80, 60}});
        const auto star = item(0, 0);
        EXPECT_DOUBLE_EQ(star->scaleX(), 0.5 * size);
        EXPECT_DOUBLE_EQ(star->scaleY(), 0.5 * size);
        // The stroke's start and the star's own action.
        EXPECT_EQ(drawStarts, starts + 2);
        EXPECT_EQ(plays, (std::vector<testkit::Play>{{"wand_tool", clock.now()}}));
        const auto stars = star->getClipByName(StarsFC::STARS);
        EXPECT_GE(stars->currentFrame(), 1);
        EXPECT_FALSE(stars->isPlaying());
        const auto sparks = star->getClipByName(StarsFC::SPARKS);
        EXPECT_FALSE(sparks->mouseEnabled());
        const uint32_t tint = sparks->colorTransform().color();
        EXPECT_NE(std::find(WandTool::COLOURS.begin(), WandTool::COLOURS.end(), tint),
                  WandTool::COLOURS.end());
        EXPECT_EQ(sparks->colorTransform().redMultiplier, 0);

        run(1000);
        EXPECT_GE(star->scaleX(), 0.5 * size);
        EXPECT_LT(star->scaleX(), 1.0 * size);
        EXPECT_EQ(star->scaleY(), star->scaleX());
        EXPECT_EQ(star->rotation(), std::round(star->rotation()));
        EXPECT_EQ(sparks->currentFrame(), sparks->totalFrames());
    }
}

TEST_F(RippleToolsTest, EveryShakeLeavesItsNoteFurtherRightAndSoundsItsOwnTrumpet) {
    make(TRUMPET);
    layChain({40, 80}, 60);
    const auto chain = items(0);
    const double startX[] = {40, 80};
    // The set-up shake sounds at once, with no sound of its own before it.
    ASSERT_EQ(plays.size(), 2u);
    run(1000);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_DOUBLE_EQ(chain[i]->x(), startX[i] + TrumpetTool::SHAKE_DISTANCE);
    }
    ASSERT_TRUE(tapOn(*chain[0]));
    run(1500);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_DOUBLE_EQ(chain[i]->x(), startX[i] + 2 * TrumpetTool::SHAKE_DISTANCE);
    }
    // Each note keeps its trumpet: the ripple replays the set-up's two sounds.
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[2].id, plays[0].id);
    EXPECT_EQ(plays[3].id, plays[1].id);
    const auto note = chain[0]->getClipByName(NoteFC::NOTE);
    const auto shadow = chain[0]->getClipByName(NoteFC::SHADOW);
    EXPECT_EQ(note->currentFrame(), shadow->currentFrame());
    EXPECT_EQ(note->currentFrame(), chain[0]->getClipByName(NoteFC::WAVE)->currentFrame());
    EXPECT_EQ(chain[0]->currentFrame(), chain[0]->totalFrames());
}

TEST_F(RippleToolsTest, AnItemRemovedBeforeItsTurnNeitherMovesNorSounds) {
    make(TRUMPET);
    layChain({20, 60, 100}, 60);
    run(1000);
    const auto chain = items(0);
    const auto last = (*tool->chains()[0])[2];
    ASSERT_TRUE(tapOn(*chain[0]));
    plays.clear();
    run(20);
    last->destroy();
    run(1000);
    // The tapped note and its neighbour sounded; the removed one did not, and the ripple ended.
    EXPECT_EQ(plays.size(), 2u);
    EXPECT_EQ(tool->chains()[0]->size(), 2u);
    EXPECT_TRUE(chain[0]->buttonMode());
    EXPECT_TRUE(chain[1]->buttonMode());

    // Removing the tapped item stops the whole ripple.
    ASSERT_TRUE(tapOn(*chain[1]));
    run(20);
    plays.clear();
    tool->clear();
    run(1000);
    EXPECT_TRUE(plays.empty());
    EXPECT_TRUE(tool->chains().empty());
}

TEST_F(RippleToolsTest, AToolChangeBakesTheStarsMidSpin) {
    make(WAND);
    layChain({40, 80, 120}, 60);
    run(300);
    const auto layer = tool->layer();
    const auto live = sketchwell::testkit::rendered(layer->graphicContainer(), 160, 120);
    static_cast<IJustInTimeFlattenTool&>(*tool).flatten();
    const native::BitmapData& baked = *layer->bitmapData();
    int differing = 0;
    int painted = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 160; ++x) {
            painted += live->getPixel32(x, y) != 0 ? 1 : 0;
            differing += live->getPixel32(x, y) != baked.getPixel32(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(painted, 100);
    EXPECT_EQ(differing, 0);
    // Nothing live is left to change it.
    const auto copy = baked.clone();
    run(1000);
    EXPECT_EQ(sketchwell::testkit::alphaPicture(baked), sketchwell::testkit::alphaPicture(*copy));
}

} // namespace
} // namespace app
