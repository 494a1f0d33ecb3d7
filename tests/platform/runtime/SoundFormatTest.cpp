#include "platform/runtime/SoundFormat.h"
#include "platform/runtime/SoundSystem.h"

#include "tests/platform/runtime/SoundFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace runtime::testkit;
using runtime::SoundFormat;
using runtime::SoundKind;

TEST(SoundFormat, MeasuresAWholeWav) {
    const auto probe = SoundFormat::probe(makeWav(250, 22050, 2));
    ASSERT_TRUE(probe.isOk()) << probe.error().message();
    EXPECT_EQ(probe->kind, SoundKind::Wav);
    EXPECT_NEAR(probe->lengthMs, 250, 0.1);
}

TEST(SoundFormat, MeasuresAClosedOggStream) {
    const auto probe = SoundFormat::probe(makeOggStream(44100, 66150));
    ASSERT_TRUE(probe.isOk()) << probe.error().message();
    EXPECT_EQ(probe->kind, SoundKind::OggVorbis);
    EXPECT_NEAR(probe->lengthMs, 1500, 1e-9);
}

TEST(SoundFormat, RefusesWhatIsNotAWholeSound) {
    Bytes cutWav = makeWav(250);
    cutWav.resize(cutWav.size() - 100);
    Bytes badFormat = makeWav(100);
    badFormat[20] = 0x55; // an unknown encoding
    Bytes cutOgg = makeOggStream(44100, 1000);
    cutOgg.resize(cutOgg.size() - 10);
    Bytes notVorbis = makeOggPage(Bytes(30, 7), 0x06, 0);
    Bytes headerOnly = makeWav(0);
    headerOnly.resize(20);
    Bytes trailing = makeOggStream(44100, 1000);
    trailing.push_back(0);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"neither format", Bytes{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0}},
        {"a cut-off WAV", cutWav},
        {"a WAV header alone", headerOnly},
        {"a WAV of an unknown encoding", badFormat},
        {"a cut-off Ogg page", cutOgg},
        {"an Ogg stream that is never closed", makeOggStream(44100, 1000, false)},
        {"an Ogg stream of something else", notVorbis},
        {"bytes after the last page", trailing},
        {"a Vorbis header of rate 0", makeOggStream(0, 1000)},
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
    const double rate = 8000;
    const auto tooLong = SoundFormat::check(
        makeOggStream(8000, std::uint64_t((runtime::MAX_SOUND_MS / 1000 + 1) * rate)), "long.ogg");
    ASSERT_FALSE(tooLong.isOk());
    EXPECT_EQ(tooLong.error().message(), "Cannot load sound long.ogg: the sound is too long");
}

} // namespace
