/*
 * Checks how splats land, spring to rest, sound and take taps, for the puddle and hopper tools. A
 * case supplies the factory, size and expected spring; the fixture class builds the tool from it
 * and makes it current. Strokes lay the splats without moving the clock, so the tests then run it
 * by hand to reach the delayed sound and the end of the spring. Sounds are judged from the
 * recorded plays and from the fake runs behind them.
 */
#include "app/sketchwell/tools/items/MuddyPuddleTool.h"
#include "app/sketchwell/tools/items/SpaceHopperTool.h"

#include "tests/app/sketchwell/tools/items/ItemsFixture.h"

#include "app/assets/clips/tools/SplatFC.h"
#include "app/model/ids/SndId.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace app {
namespace {

struct SplatCase {
    const char* name;
    std::function<std::unique_ptr<ChainedItemTool>(tween::Tweens&, assets::SoundAssets&)> make;
    double size;
    // The spring's kick back from the splat's own scale: [minKick, maxKick).
    double minKick;
    double maxKick;
    // Time from a landing until the splat takes taps again.
    double springMs;
};

std::unique_ptr<ChainedItemTool> makePuddle(tween::Tweens& t, assets::SoundAssets& s) {
    return std::make_unique<MuddyPuddleTool>(t, s);
}
std::unique_ptr<ChainedItemTool> makeHopper(tween::Tweens& t, assets::SoundAssets& s) {
    return std::make_unique<SpaceHopperTool>(t, s);
}

class SplatToolsTest : public testkit::ItemsFixture {
protected:
    void SetUp() override { addSounds({SndId::BUTTON_SPLAT_TIBBET, SndId::BUTTON_SPLAT_MOSSA}); }
    void make(const SplatCase& c) {
        // Assigning the new tool destroys the old one, so the surface has to drop its pointer
        // first.
        painting.surface->setTool(nullptr);
        tool = c.make(clock.tweens(), sounds);
        tool->setSize(c.size);
        use(*tool);
    }
    std::shared_ptr<clips::MovieClip> splat(std::size_t index) const {
        return (*tool->chains()[0])[index]->item();
    }

    std::unique_ptr<ChainedItemTool> tool;
};

TEST_F(SplatToolsTest, ANewSplatLandsAtOnceAndTakesTapsOnlyAtRest) {
    const SplatCase cases[] = {
        {"muddy puddle", &makePuddle, 1, 0, 1, 1000},
        {"muddy puddle at size 2", &makePuddle, 2, 0, 1, 1000},
        {"space hopper", &makeHopper, 1, 1, 2, 400},
    };
    for (const SplatCase& c : cases) {
        SCOPED_TRACE(c.name);
        make(c);
        plays.clear();
        const double madeAt = clock.now();
        stroke({{80, 60}});
        const auto clip = splat(0);
        const double startScale = clip->scaleX();
        EXPECT_FALSE(clip->buttonMode());
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(clip->rotation(), std::round(clip->rotation()));
        EXPECT_TRUE(plays.empty());

        // Stops one tick short of the spring's end, so that the next tick alone must turn taps
        // back on.
        run(c.springMs - TICK_MS);
        EXPECT_FALSE(clip->buttonMode());
        run(TICK_MS);
        EXPECT_TRUE(clip->buttonMode());
        const double scale = clip->scaleX();
        EXPECT_GE(scale, 0.5 * c.size);
        EXPECT_LT(scale, 1.0 * c.size);
        EXPECT_EQ(clip->scaleY(), scale);
        // The kick is not multiplied by the size. A hopper resting at 0.7 starts above -1.3 and at
        // most at -0.3, so it begins mirrored; a puddle resting at 0.7 starts above -0.3 and at
        // most at 0.7.
        EXPECT_GT(startScale, scale - c.maxKick);
        EXPECT_LE(startScale, scale - c.minKick);
        // One sound, 100 ms after the landing.
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_DOUBLE_EQ(plays[0].atMs, madeAt + 100);
        const auto splash = clip->getClipByName("splash");
        EXPECT_EQ(splash->currentFrame(), splash->totalFrames());

        // A tap at rest lands it again; during the spring taps do nothing.
        const int starts = drawStarts;
        ASSERT_TRUE(tapOn(*clip));
        EXPECT_EQ(drawStarts, starts + 1);
        EXPECT_FALSE(clip->buttonMode());
        run(50);
        // This tap comes 50 ms into the spring, so the count of draw starts must stay at the one
        // from the tap before.
        ASSERT_TRUE(tapOn(*clip));
        run(c.springMs);
        EXPECT_EQ(drawStarts, starts + 1);
        EXPECT_EQ(plays.size(), 2u);
        EXPECT_EQ(tool->container()->numChildren(), 1);
        // A new landing springs back to the scale the splat already had.
        EXPECT_DOUBLE_EQ(clip->scaleX(), scale);
    }
}

TEST_F(SplatToolsTest, SplatsMadeTogetherSoundOncePerSoundAndALaterPlayStopsTheEarlierOne) {
    make({"muddy puddle", &makePuddle, 0.25, 0, 1, 1000});
    // At size 0.25 this is a spacing of 39, just under the steps of 40, so every point gets a
    // splat.
    tool->setNewItemThreshold(156);
    layChain({20, 60, 100, 140}, 30);
    layChain({20, 60}, 90);
    run(200);
    // Six splats, each with a pending play 100 ms on: each new one replaced the pending one.
    const auto played = playedIds();
    const std::set<std::string> ids(played.begin(), played.end());
    // No id may occur twice, and with two sounds registered there are at most two plays.
    EXPECT_EQ(ids.size(), plays.size());
    EXPECT_LE(plays.size(), 2u);
    ASSERT_EQ(runs->size(), plays.size());

    // Brings the splats to rest, since a tap during the 1000 ms spring would be ignored.
    run(1000);
    ASSERT_TRUE(tapOn(*splat(0)));
    run(100);
    ASSERT_EQ(plays.size(), ids.size() + 1);
    const std::string& again = plays.back().id;
    // Runs and plays share their order, so index i means the same play in both. If A and B sounded
    // and the tap plays A, the first run is stopped and B's is not.
    for (std::size_t i = 0; i + 1 < plays.size(); ++i) {
        EXPECT_EQ((*runs)[i]->isStopped, plays[i].id == again) << plays[i].id;
    }
}

TEST_F(SplatToolsTest, TheHoppersSplashTakesTheTintOfTheShapeShownAtEveryLanding) {
    make({"space hopper", &makeHopper, 0.5, 1, 2, 400});
    stroke({{80, 60}});
    const auto clip = splat(0);
    const auto splash = clip->getClipByName(SplatFC::SPLASH);
    std::set<int> frames;
    for (int landing = 0; landing < 8; ++landing) {
        SCOPED_TRACE(landing);
        frames.insert(clip->currentFrame());
        // Frames count from 1 and the colours from 0, so frame 1 goes with the first colour.
        EXPECT_EQ(splash->colorTransform().color(),
                  SpaceHopperTool::COLOURS[std::size_t(clip->currentFrame() - 1)]);
        EXPECT_EQ(splash->colorTransform().greenMultiplier, 0);
        // Longer than the 400 ms spring, so the tap that follows causes the next landing.
        run(500);
        ASSERT_TRUE(tapOn(*clip));
    }
    // With a single shape throughout, the tint check would have covered only one colour.
    EXPECT_GT(frames.size(), 1u);
}

} // namespace
} // namespace app
