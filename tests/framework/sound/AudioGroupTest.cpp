/*
 * Exercises a tree of groups and items on a manual clock with fake sounds: how children are added,
 * found and removed, and how play, stop and destroy travel through it. Each started sound adds a
 * record to the shared run list, in the order of the starts, and the tests index into that list.
 * The records outlive their channels, so they can still be read after a child was removed or
 * destroyed.
 */
#include "framework/sound/AudioGroup.h"

#include "tests/framework/sound/SoundTreeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using framework::AudioGroup;
using framework::AudioItem;

class AudioGroupTest : public framework::testkit::SoundTreeFixture {
protected:
    AudioGroup root{clock, "root"};
};

TEST_F(AudioGroupTest, RefusesASecondChildWithTheSameIdAndStaysAsItWas) {
    root.addItem("pop", sound());
    try {
        // Items and groups share one set of ids, so a group cannot take the id of an item either.
        root.addGroup("pop");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Child with id (pop) already added.");
    }
    EXPECT_EQ(root.ids(), std::vector<std::string>{"pop"});
    EXPECT_NE(root.getItem("pop"), nullptr);
}

TEST_F(AudioGroupTest, FindsChildrenByIdAndKindOnly) {
    auto& fx = root.addGroup("fx");
    fx.addItem("deep", sound());
    root.addItem("pop", sound());
    EXPECT_EQ(root.ids(), (std::vector<std::string>{"fx", "pop"}));
    EXPECT_EQ(root.getGroup("pop"), nullptr);
    EXPECT_EQ(root.getItem("fx"), nullptr);
    EXPECT_EQ(root.getItem("deep"), nullptr); // direct children only
    EXPECT_EQ(root.getGroup("fx"), &fx);
    EXPECT_TRUE(root.hasAudio("fx"));
    EXPECT_TRUE(root.hasGroupChildren());
    EXPECT_FALSE(fx.hasGroupChildren());

    // A group's id is found but cannot be played: like an unknown id, it gives null and starts no
    // run.
    EXPECT_EQ(root.play("fx"), nullptr);
    EXPECT_EQ(root.play("nothing"), nullptr);
    EXPECT_EQ(root.stop("nothing"), nullptr);
    EXPECT_EQ(root.resume("nothing"), nullptr);
    EXPECT_TRUE(runs->empty());
    EXPECT_EQ(root.remove("nothing"), nullptr);
}

TEST_F(AudioGroupTest, RemoveHandsTheChildBackAndDestroysItWhenAsked) {
    root.addItem("pop", sound()).play();
    root.addItem("tick", sound());
    // The returned pointer keeps the removed child alive, so its state can still be asked for
    // after the destroy.
    auto removed = root.remove("pop", true);
    ASSERT_NE(removed, nullptr);
    EXPECT_TRUE(runs->front()->isStopped);
    EXPECT_FALSE(removed->isPlaying());
    EXPECT_EQ(root.ids(), std::vector<std::string>{"tick"});
    EXPECT_EQ(root.numChildren(), 1);
}

TEST_F(AudioGroupTest, StopAllReachesEveryDepthAndAnExclusiveGroupStopsOthersBeforeAPlay) {
    auto& fx = root.addGroup("fx");
    auto& stickers = fx.addGroup("stickers");
    stickers.addItem("boing", sound()).play();
    fx.addItem("pop", sound()).play();
    EXPECT_TRUE(root.isPlaying());
    root.stopAll();
    EXPECT_FALSE(root.isPlaying());
    EXPECT_TRUE((*runs)[0]->isStopped && (*runs)[1]->isStopped);

    fx.setExclusive(true);
    fx.addItem("tick", sound());
    // The two earlier plays hold runs 0 and 1, so this one is run 2 and the play of tick, which
    // must stop it, is run 3.
    fx.play("pop");
    fx.play("tick");
    EXPECT_TRUE((*runs)[2]->isStopped);
    EXPECT_FALSE(fx.getItem("pop")->isPlaying());
    EXPECT_TRUE(fx.getItem("tick")->isPlaying());
}

TEST_F(AudioGroupTest, PeaksAreTheSumOverTheNumberPlaying) {
    root.addItem("a", sound()).play();
    root.addItem("b", sound()).play();
    root.addItem("idle", sound());
    (*runs)[0]->leftPeak = 0.6;
    (*runs)[1]->leftPeak = 0.2;
    (*runs)[1]->rightPeak = 0.4;
    // Two items play, so left is (0.6 + 0.2) / 2 = 0.4 and right is (0 + 0.4) / 2 = 0.2; the idle
    // item does not count. With nothing playing the result is 0, not a division by zero.
    EXPECT_DOUBLE_EQ(root.leftPeak(), 0.4);
    EXPECT_DOUBLE_EQ(root.rightPeak(), 0.2);
    root.stopAll();
    EXPECT_EQ(root.leftPeak(), 0);
    EXPECT_EQ(root.rightPeak(), 0);
}

TEST_F(AudioGroupTest, DestroyingAGroupStopsAndDropsEverythingBelowIt) {
    auto& fx = root.addGroup("fx");
    fx.addItem("pop", sound()).play(0, false);
    // One run has already started and a second is waiting on the clock, so destroy has both a
    // channel and a delay to clear.
    fx.getItem("pop")->play(500);
    root.destroy();
    EXPECT_EQ(root.numChildren(), 0);
    EXPECT_TRUE(runs->front()->isStopped);
    clock.tick(1000);
    EXPECT_EQ(runs->size(), 1u); // the delayed play went with it
}

} // namespace
