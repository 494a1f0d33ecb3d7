/*
 * Drives one 2000 ms AudioItem through delays, loops, stops, seeks and destruction, using a manual
 * clock and fake sounds. Each started run appears in runs, where a test can set its position or
 * complete it as the device would. SetUp() listens to the item's four signals and writes them to
 * events, so a test can compare both what was played and what was announced.
 */
#include "framework/sound/AudioItem.h"
#include "framework/sound/AudioGroup.h"

#include "tests/framework/sound/SoundTreeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using framework::AudioGroup;
using framework::AudioItem;

class AudioItemTest : public framework::testkit::SoundTreeFixture {
protected:
    void SetUp() override {
        const std::pair<AudioItem::ItemSignal*, const char*> signals[] = {
            {&pop.onPlay(), "play"},
            {&pop.onStop(), "stop"},
            {&pop.onResume(), "resume"},
            {&pop.onComplete(), "complete"}};
        for (const auto& [signal, name] : signals) {
            // The name is captured by value because the array of pairs ends with SetUp(), while
            // the listener is called later. One key serves all four, as each goes to a different
            // signal.
            signal->add({this, std::size_t(1)},
                        [this, name = name](const std::string& id, AudioItem& item) {
                            EXPECT_EQ(&item, &pop);
                            events.push_back(std::string(name) + " " + id);
                        });
        }
    }

    // Must be declared before pop, whose initializer adds the item to this group.
    AudioGroup root{clock, "root"};
    AudioItem& pop = root.addItem("pop", sound(2000));
    std::vector<std::string> events;
};

TEST_F(AudioItemTest, ADelayedPlayStoppedBeforeItsTimeNeverPlays) {
    pop.play(500);
    clock.tick(300);
    pop.stop();
    clock.tick(1000);
    EXPECT_TRUE(runs->empty());
    // The stop is announced although no run had started.
    EXPECT_EQ(events, std::vector<std::string>{"stop pop"});
}

TEST_F(AudioItemTest, ASecondDelayedPlayReplacesTheFirst) {
    pop.play(500);
    clock.tick(200);
    pop.play(500);
    // The clock now stands at 699 ms: past the first play's time of 500, but 1 ms short of the
    // second's, 200 + 500 = 700.
    clock.tick(499);
    EXPECT_TRUE(runs->empty());
    clock.tick(1);
    EXPECT_EQ(runs->size(), 1u);
    clock.tick(1000);
    EXPECT_EQ(runs->size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"play pop"});
}

TEST_F(AudioItemTest, KeepingThePreviousChannelLetsItPlayOnUnfollowed) {
    // Passing false leaves the earlier channel running. The item then follows only the newest one,
    // so volume, stop and completion of the first no longer pass through it.
    pop.play(0, false);
    pop.play(0, false);
    ASSERT_EQ(runs->size(), 2u);
    auto& first = *(*runs)[0];
    auto& second = *(*runs)[1];
    EXPECT_FALSE(first.isStopped);
    root.setVolume(0.5);
    EXPECT_DOUBLE_EQ(first.transform.volume, 1);
    EXPECT_DOUBLE_EQ(second.transform.volume, 0.5);
    pop.stop();
    EXPECT_FALSE(first.isStopped);
    EXPECT_TRUE(second.isStopped);
    first.complete();
    EXPECT_EQ(events, (std::vector<std::string>{"play pop", "play pop", "stop pop"}));
}

TEST_F(AudioItemTest, LoopsPlayTheSoundOneMoreTimeEachAndAreUsedUp) {
    pop.setLoops(2);
    pop.play();
    // Two loops make 1 + 2 = 3 runs, each started when the one before completes. Only the last
    // completion is announced.
    for (int run = 0; run < 3; ++run) {
        ASSERT_EQ(runs->size(), std::size_t(run + 1));
        EXPECT_EQ(lastRun().loops, 0); // repeats are the item's, never the device's
        lastRun().complete();
    }
    EXPECT_EQ(runs->size(), 3u);
    EXPECT_EQ(events,
              (std::vector<std::string>{"play pop", "play pop", "play pop", "complete pop"}));
    EXPECT_EQ(pop.loops(), 0);
    EXPECT_FALSE(pop.isPlaying());
    pop.play();
    lastRun().complete();
    // The loops were used up, so this play adds a single run: 3 + 1 = 4.
    EXPECT_EQ(runs->size(), 4u);
}

TEST_F(AudioItemTest, ResumeContinuesWhereStopLeftItAndPlayStartsAgain) {
    pop.play();
    lastRun().position = 750;
    EXPECT_EQ(pop.position(), 750);
    // 750 of 2000 ms is 0.375.
    EXPECT_DOUBLE_EQ(pop.playProgress(), 0.375);
    pop.stop();
    EXPECT_FALSE(pop.isPlaying());
    EXPECT_EQ(pop.position(), 750);
    pop.resume();
    EXPECT_EQ(lastRun().startMs, 750);
    EXPECT_TRUE(pop.isPlaying());
    pop.stop();
    pop.play();
    EXPECT_EQ(lastRun().startMs, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"play pop", "stop pop", "resume pop", "stop pop",
                                                "play pop"}));
}

TEST_F(AudioItemTest, SeekMovesWhereTheNextRunStarts) {
    pop.seek(400);
    EXPECT_TRUE(runs->empty());
    EXPECT_EQ(pop.position(), 400);
    pop.resume();
    EXPECT_EQ(lastRun().startMs, 400);
    // Half of 2000 ms is 1000. Seeking while playing stops the current run and starts a new one
    // there, whereas the seek on the idle item above only moved the position.
    pop.seekPercent(0.5);
    EXPECT_TRUE((*runs)[0]->isStopped);
    EXPECT_EQ(lastRun().startMs, 1000);
    EXPECT_TRUE(pop.isPlaying());
}

TEST_F(AudioItemTest, ACompletedRunIsForgottenSoTheItemIsIdleAgain) {
    pop.play();
    lastRun().position = 1500;
    lastRun().complete();
    EXPECT_EQ(pop.channelOrNull(), nullptr);
    EXPECT_EQ(pop.position(), 0);
    // Stopping after completion must not bring back the old position of 1500, so the resume below
    // starts at 0.
    pop.stop();
    EXPECT_EQ(pop.position(), 0);
    pop.resume();
    EXPECT_EQ(lastRun().startMs, 0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"play pop", "complete pop", "stop pop", "resume pop"}));
}

TEST_F(AudioItemTest, ADestroyedItemCancelsItsDelayAndPlaysNoMore) {
    pop.play();
    pop.play(500);
    pop.destroy();
    EXPECT_TRUE((*runs)[0]->isStopped);
    // Passes the 500 ms of the delayed play, which would have added a second run if its delay were
    // still pending.
    clock.tick(1000);
    pop.play();
    EXPECT_EQ(runs->size(), 1u);
    EXPECT_FALSE(pop.isPlaying());
    EXPECT_EQ(pop.length(), 0);
    // With a length of 0 the progress reads 0, not the NaN that 0 / 0 would give.
    EXPECT_EQ(pop.playProgress(), 0);
}

} // namespace
