#include "platform/runtime/SoundFormat.h"
#include "platform/runtime/SoundSystem.h"

#include "tests/platform/runtime/SoundFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace runtime::testkit;
using runtime::SoundFormat;

TEST(SoundFormat, MeasuresAWholeWav) {
    const auto probe = SoundFormat::probe(makeWav(250, 22050, 2));
    ASSERT_TRUE(probe.isOk()) << probe.error().message();
    EXPECT_NEAR(probe->lengthMs, 250, 0.1);
}

// Ogg is refused by its first bytes, however well-formed its pages, since the decoder under the
// mixer is not safe on crafted streams.
TEST(SoundFormat, RefusesOggWhateverItHolds) {
    for (const Bytes& ogg : {makeOggStream(44100, 66150), makeOggStream(44100, 441)}) {
        const auto check = SoundFormat::check(ogg, "tune.ogg");
        ASSERT_FALSE(check.isOk());
        EXPECT_EQ(check.error().message(),
                  "Cannot load sound tune.ogg: Ogg sounds are not read, only WAV");
    }
}

TEST(SoundFormat, RefusesWhatIsNotAWholeSound) {
    Bytes cutWav = makeWav(250);
    cutWav.resize(cutWav.size() - 100);
    Bytes badFormat = makeWav(100);
    badFormat[20] = 0x55; // an unknown encoding
    Bytes headerOnly = makeWav(0);
    headerOnly.resize(20);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"neither format", Bytes{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0}},
        {"a cut-off WAV (its header claims more than it holds)", cutWav},
        {"a WAV header alone", headerOnly},
        {"a WAV of an unknown encoding", badFormat},
        {"a WAV of rate 0", makeWav(100, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SoundFormat::probe(c.bytes).isOk());
    }
}

TEST(SoundFormat, CheckNamesTheSoundAndRefusesAnOverlongOne) {
    const auto empty = SoundFormat::check({}, "pop.wav");
    ASSERT_FALSE(empty.isOk());
    EXPECT_EQ(empty.error().message(), "Cannot load sound pop.wav: the file is empty");
    // A few bytes at a rate of 2 Hz last longer than the limit: the length is measured on the
    // samples, so the file cannot make itself huge at the device's rate.
    const auto tooLong = SoundFormat::check(makeWav(runtime::MAX_SOUND_MS + 1000, 2), "long.wav");
    ASSERT_FALSE(tooLong.isOk());
    EXPECT_EQ(tooLong.error().message(), "Cannot load sound long.wav: the sound is too long");
}

} // namespace
