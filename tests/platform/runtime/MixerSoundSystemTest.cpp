// The device-backed system on SDL's dummy audio driver, asked for by name so the tests do not
// hang on the machine's own sound set-up: the device opens and mixes, but nothing is heard. Runs
// end on the audio thread in real time, so these tests check what does not wait for one: loading,
// starting, stopping and transforms.

#include "platform/runtime/SoundSystem.h"

#include "tests/platform/runtime/SoundFixtures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace runtime::testkit;

const runtime::SoundSystemOptions DUMMY{"dummy"};

// Each test opens its own system on the dummy driver, so stopped runs and global transforms do not
// carry over from one test to the next.
class MixerSound : public ::testing::Test {
protected:
    void SetUp() override {
        system = runtime::openSoundSystem(DUMMY, [this](const platform::Error& reason) {
            silentReasons.emplace_back(reason.message());
        });
        // The message is built only when the assertion fails, so front() is not reached while the
        // list of reasons is empty.
        ASSERT_FALSE(system->isSilent()) << silentReasons.front();
    }

    // A failed load is recorded with EXPECT, because ASSERT cannot return from a function that
    // gives back a value. The test then carries on with a null sound.
    std::unique_ptr<runtime::ISound> load(double ms) {
        auto result = system->loadBytes(makeWav(ms), "tone.wav");
        EXPECT_TRUE(result.isOk()) << result.error().message();
        return std::move(result).valueOr(nullptr);
    }

    // Declared before the system so that it is destroyed after it: the callback given to
    // openSoundSystem writes here through `this`.
    std::vector<std::string> silentReasons;
    std::unique_ptr<runtime::ISoundSystem> system;
};

TEST_F(MixerSound, DecodesAWavAtTheDeviceRate) {
    auto sound = load(500);
    ASSERT_NE(sound, nullptr);
    // The source is exactly 500 ms (11025 frames at 22050 Hz). The tolerance of 1 ms leaves room
    // for rounding when the length is counted at another rate.
    EXPECT_NEAR(sound->length(), 500, 1);
    EXPECT_FALSE(sound->isBuffering());
}

TEST_F(MixerSound, RefusesBrokenFilesWithAReason) {
    Bytes cut = makeWav(300);
    // 300 ms make 6615 frames, so 13230 data bytes and 13274 with the header. Half of that is 6637
    // bytes, while the header still claims all 13230.
    cut.resize(cut.size() / 2);
    Bytes garbage = makeOggStream(44100, 4410);
    for (const auto& [name, bytes] : {std::pair{"cut.wav", cut}, std::pair{"empty.wav", Bytes{}},
                                      std::pair{"garbage.ogg", garbage}}) {
        SCOPED_TRACE(name);
        const auto result = system->loadBytes(bytes, name);
        ASSERT_FALSE(result.isOk());
        EXPECT_NE(result.error().message().find(name), std::string::npos)
            << result.error().message();
    }
    EXPECT_FALSE(system->load(runtime::File("/no/such/folder/pop.wav")).isOk());
}

TEST_F(MixerSound, StopFreezesThePositionAndCompletesNothing) {
    auto sound = load(2000);
    auto channel = sound->play(750, 0, {});
    ASSERT_TRUE(channel->isPlaying());
    // Only a lower bound holds here, as the audio thread may already have moved the run past its
    // start at 750.
    EXPECT_GE(channel->position(), 750);
    bool completed = false;
    channel->setOnComplete([&] { completed = true; });
    channel->stop();
    // Read after stop() and compared again below, once another run has started and the system has
    // been pumped.
    const double stoppedAt = channel->position();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_GE(stoppedAt, 750);
    EXPECT_LE(stoppedAt, 2000);
    EXPECT_EQ(channel->leftPeak(), 0);
    // The slot may be taken by another run; the stopped handle keeps its own position.
    auto next = sound->play(0, 0, {});
    // Completions are delivered by pump(), so without this call the check that none arrived would
    // prove nothing.
    system->pump();
    EXPECT_EQ(channel->position(), stoppedAt);
    EXPECT_FALSE(completed);
}

TEST_F(MixerSound, KeepsTheTransformsGivenToIt) {
    auto sound = load(1000);
    // Quarter volume, panned half way to the left, with left and right each routed to their own
    // side.
    const runtime::SoundTransform quiet{0.25, -0.5, 1, 0, 0, 1};
    auto channel = sound->play(0, 0, {});
    channel->setTransform(quiet);
    EXPECT_EQ(channel->transform(), quiet);
    system->setGlobalTransform(quiet);
    EXPECT_EQ(system->globalTransform(), quiet);
}

TEST_F(MixerSound, StopAllHaltsFollowedAndDroppedRuns) {
    auto sound = load(1000);
    auto followed = sound->play(0, 2, {});
    sound->play(0, 0, {}).reset(); // plays on, unfollowed
    bool completed = false;
    followed->setOnComplete([&] { completed = true; });
    // Halting is not completing: the pump that follows must not call the handler of the halted
    // run.
    system->stopAll();
    EXPECT_FALSE(followed->isPlaying());
    system->pump();
    EXPECT_FALSE(completed);
}

TEST_F(MixerSound, ARunWithNothingLeftToPlayCompletesOnTheNextPump) {
    auto sound = load(200);
    // 200 is exactly the end of the sound and 5000 lies far past it. Both leave nothing to play.
    for (const double start : {200.0, 5000.0}) {
        SCOPED_TRACE(start);
        bool completed = false;
        auto channel = sound->play(start, 0, {});
        channel->setOnComplete([&] { completed = true; });
        // The completion waits for pump(), so a handler set after play() has returned is still in
        // time to hear of it.
        EXPECT_FALSE(completed);
        system->pump();
        EXPECT_TRUE(completed);
    }
}

TEST_F(MixerSound, MoreRunsThanMixingChannelsStillAllStartAndStop) {
    auto sound = load(1000);
    std::vector<std::unique_ptr<runtime::ISoundChannel>> channels;
    // All 40 handles are kept, so no run is let go before the second loop has asked it whether it
    // plays.
    for (int i = 0; i < 40; ++i) {
        channels.push_back(sound->play(0, 0, {}));
    }
    for (auto& channel : channels) {
        EXPECT_TRUE(channel->isPlaying());
        channel->stop();
    }
    EXPECT_NE(sound->play(0, 0, {}), nullptr);
}

TEST(MixerSoundSystemFallback, AnAudioDeviceThatDoesNotOpenGivesSilenceAndSaysWhyOnce) {
    std::vector<std::string> reasons;
    runtime::SoundSystemOptions options;
    options.driver = "no-such-driver";
    auto system = runtime::openSoundSystem(
        options, [&](const platform::Error& reason) { reasons.emplace_back(reason.message()); });
    EXPECT_TRUE(system->isSilent());
    // ASSERT rather than EXPECT, since front() below needs an entry.
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_FALSE(reasons.front().empty());
    // The driver choice is not left behind for the next opening.
    const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    const char* environment = std::getenv("SDL_AUDIODRIVER");
    // SDL_GetHint falls back to the environment variable when no hint is set, so the two agree
    // once the driver choice is withdrawn. Null on either side is compared as an empty string,
    // because a std::string cannot be built from null.
    EXPECT_EQ(hint ? std::string(hint) : "", environment ? std::string(environment) : "");
}

TEST(MixerSoundSystemLifetime, ASoundAndAChannelMayOutliveTheirSystem) {
    auto system = runtime::openSoundSystem(DUMMY);
    auto sound = system->loadBytes(makeWav(300), "tone.wav").valueOr(nullptr);
    ASSERT_NE(sound, nullptr);
    auto channel = sound->play(0, 0, {});
    // The system goes first on purpose. From here the channel reports that it is not playing and
    // still accepts stop(), and the sound still hands out a channel, one that does not play.
    system.reset();
    EXPECT_FALSE(channel->isPlaying());
    channel->stop();
    EXPECT_FALSE(sound->play(0, 0, {})->isPlaying());
}

} // namespace
