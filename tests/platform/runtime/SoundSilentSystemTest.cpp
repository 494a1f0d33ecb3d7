/*
 * Exercises the sound system that plays without a device, where a run finishes on a pump and not
 * after its real length, so the outcome does not depend on timing. The tests load WAV bytes made
 * on the spot, start runs, attach completion handlers and then call pump() by hand to see which
 * handlers ran. Handlers also start new runs and destroy channels while a pump is under way.
 */
#include "platform/runtime/SoundSilentSystem.h"

#include "platform/runtime/File.h"
#include "tests/platform/runtime/SoundFixtures.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

namespace {

using namespace runtime::testkit;

class SilentSound : public ::testing::Test {
protected:
    std::unique_ptr<runtime::ISound> load(double ms) {
        auto result = system.loadBytes(makeWav(ms), "tone.wav");
        EXPECT_TRUE(result.isOk()) << result.error().message();
        return std::move(result).valueOr(nullptr);
    }

    // Held by the fixture, so it outlives the sounds and channels that are locals of a test body.
    runtime::SoundSilentSystem system;
};

TEST_F(SilentSound, LoadsAndMeasuresLikeTheDevice) {
    ::testkit::ScratchFolder folder;
    const auto file = runtime::File(folder.at("tone.wav"));
    const Bytes wav = makeWav(400);
    // The stream is a temporary, closed at the end of this statement, so the whole file is written
    // before load() reads it.
    std::ofstream(file.path(), std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    auto result = system.load(file);
    ASSERT_TRUE(result.isOk()) << result.error().message();
    EXPECT_NEAR(result.value()->length(), 400, 0.1);
    EXPECT_TRUE(system.isSilent());

    EXPECT_FALSE(system.load(runtime::File(folder.at("missing.wav"))).isOk());
    EXPECT_NE(system.load(runtime::File(folder.write("empty.wav", "")))
                  .error()
                  .message()
                  .find("empty.wav"),
              std::string::npos);
}

TEST_F(SilentSound, CompletesOnTheNextPumpNotOnTheOneItStartsIn) {
    auto sound = load(100);
    std::vector<std::string> events;
    std::unique_ptr<runtime::ISoundChannel> again;
    auto first = sound->play(30, 0, {});
    EXPECT_TRUE(first->isPlaying());
    // An exact match is possible because the position does not advance by itself.
    EXPECT_EQ(first->position(), 30);
    first->setOnComplete([&] {
        events.push_back("first");
        // The new handle is kept outside the handler, since a run whose handle is dropped does not
        // complete here.
        again = sound->play(0, 0, {});
        again->setOnComplete([&] { events.push_back("again"); });
    });
    // The run started inside the handler waits for the second pump. Otherwise a handler that
    // restarts its own sound could keep one pump going for ever.
    system.pump();
    EXPECT_EQ(events, std::vector<std::string>{"first"});
    system.pump();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "again"}));
}

TEST_F(SilentSound, AStoppedDroppedOrHaltedRunNeverCompletes) {
    auto sound = load(100);
    bool completed = false;
    auto stopped = sound->play(0, 0, {});
    auto halted = sound->play(0, 0, {});
    auto dropped = sound->play(0, 0, {});
    for (auto* channel : {stopped.get(), halted.get(), dropped.get()}) {
        channel->setOnComplete([&] { completed = true; });
    }
    stopped->stop();
    // Dropping the handle cancels the completion as surely as stop() or stopAll() does.
    dropped.reset();
    system.stopAll();
    EXPECT_FALSE(halted->isPlaying());
    system.pump();
    EXPECT_FALSE(completed);
}

TEST_F(SilentSound, AChannelMayGoFromInsideItsOwnCompletion) {
    auto sound = load(100);
    auto channel = sound->play(0, 0, {});
    auto other = sound->play(0, 0, {});
    bool otherCompleted = false;
    // The handler destroys the channel that is calling it and one still waiting its turn, so the
    // pump must not touch either afterwards. `other` was started second and is expected to be gone
    // before its turn comes.
    channel->setOnComplete([&] {
        channel.reset();
        other.reset(); // pending in the same pump
    });
    other->setOnComplete([&] { otherCompleted = true; });
    system.pump();
    EXPECT_EQ(channel, nullptr);
    EXPECT_FALSE(otherCompleted);
}

TEST(SoundSilentSystemLifetime, ASoundOutlivingItsSystemPlaysNothing) {
    // Declared outside the block so that the system is destroyed first.
    std::unique_ptr<runtime::ISound> sound;
    {
        runtime::SoundSilentSystem system;
        sound = system.loadBytes(makeWav(50), "tone.wav").valueOr(nullptr);
    }
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->play(0, 0, {})->isPlaying());
}

} // namespace
