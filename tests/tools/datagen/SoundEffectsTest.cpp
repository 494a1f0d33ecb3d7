/*
 * Checks the generated sound effects from the outside: the files on disk, the bytes that render
 * returns and the pitch of the trumpet notes. parseWav turns the bytes into samples between -1 and
 * 1, and peakOf, rmsOf and pitchOf measure those samples. The tests look at the parser's error
 * before they use its fields. allSoundIds joins the two id lists, so that the format and
 * repeatability checks run over both groups.
 */
#include "tools/datagen/SoundEffects.h"

#include "app/model/ids/SndId.h"
#include "platform/runtime/SoundFormat.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace datagen {
namespace {

using app::SndId;
using ::testkit::ScratchFolder;

// A WAV file read back field by field, without the generator's own code.
struct ParsedWav {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<double> samples; // the first channel, full scale at 1
    // Empty on success. After an error the fields read before it may already be set, so they mean
    // nothing by themselves.
    std::string error;

    // The samples come from one channel, so their number is the number of frames: 11025 of them at
    // 22050 Hz last 0.5 s in mono and stereo alike. A rate of zero gives 0 instead of a division
    // by zero.
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

// Reads from the highest byte down, so the bytes 0x22 0x56 give 0x5622, which is 22050. Nothing is
// checked against the end of the vector: the caller must know that count bytes follow at, and
// count may be at most 4.
std::uint32_t little(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + std::size_t(i)];
    }
    return value;
}

bool tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Walks the chunks from byte 12 and returns at the data chunk, so whatever follows the sound is
// not looked at. The format chunk must come first, because the samples cannot be split into frames
// without it.
ParsedWav parseWav(const std::vector<std::uint8_t>& bytes) {
    ParsedWav wav;
    if (!tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
        wav.error = "no RIFF WAVE header";
        return wav;
    }
    // The tag test at byte 8 has proved that at least 12 bytes exist, so neither this read nor the
    // subtraction can go below the start or past the end.
    if (little(bytes, 4, 4) != bytes.size() - 8) {
        wav.error = "the RIFF size does not match the file";
        return wav;
    }
    bool hasFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, however
        // large the stored size is.
        if (bytes.size() - body < size) {
            wav.error = "a chunk runs past the end";
            return wav;
        }
        if (tagAt(bytes, at, "fmt ") && size >= 16) {
            hasFormat = true;
            wav.format = int(little(bytes, body, 2));
            wav.channels = int(little(bytes, body + 2, 2));
            wav.sampleRate = int(little(bytes, body + 4, 4));
            wav.bitsPerSample = int(little(bytes, body + 14, 2));
            const std::uint32_t byteRate = little(bytes, body + 8, 4);
            const std::uint32_t blockAlign = little(bytes, body + 12, 2);
            // The two derived fields must agree with the others: 16-bit mono at 22050 Hz has a
            // block of 2 bytes and 44100 bytes per second.
            if (blockAlign != std::uint32_t(wav.channels * wav.bitsPerSample / 8) ||
                byteRate != blockAlign * std::uint32_t(wav.sampleRate)) {
                wav.error = "the byte rate or block size does not match the format";
                return wav;
            }
        }
        if (tagAt(bytes, at, "data")) {
            // Refusing zero channels also matters for the loop below, where a frame of 0 bytes
            // would never move i forward.
            if (!hasFormat || wav.bitsPerSample != 16 || wav.channels < 1) {
                wav.error = "data before a 16-bit format";
                return wav;
            }
            const std::size_t frameBytes = std::size_t(wav.channels) * 2;
            // Steps by whole frames but reads two bytes of each, which picks the first channel. An
            // incomplete frame at the end is dropped.
            for (std::size_t i = body; i + frameBytes <= body + size; i += frameBytes) {
                wav.samples.push_back(double(std::int16_t(little(bytes, i, 2))) / 32768.0);
            }
            return wav;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte that the size
        // does not count: a 3-byte body moves on by 4.
        at = body + size + (size & 1u);
    }
    wav.error = "no data chunk";
    return wav;
}

std::vector<std::string_view> allSoundIds() {
    // Each list is asked for twice, for its begin and its end, so SndId must return the same range
    // on both calls.
    std::vector<std::string_view> ids(SndId::fxSounds().begin(), SndId::fxSounds().end());
    ids.insert(ids.end(), SndId::stickerSounds().begin(), SndId::stickerSounds().end());
    return ids;
}

double peakOf(const std::vector<double>& samples) {
    double peak = 0.0;
    for (const double s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

double rmsOf(const std::vector<double>& samples) {
    double sum = 0.0;
    for (const double s : samples) {
        sum += s * s;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
}

// Full scale is 0 dB and half of it about -6 dB. Silence gives minus infinity, which fails the
// lower bounds in the tests.
double decibels(double level) {
    return 20.0 * std::log10(level);
}

// The pitch of a steady tone between 100 and 1000 Hz, by autocorrelation over a window in its
// middle: the shortest lag that correlates nearly as well as the best one, so that a lag of two
// periods is not taken for the period.
double pitchOf(const std::vector<double>& samples, int sampleRate) {
    // The samples must reach start + window + longest, as the inner loop reads up to one lag past
    // the window. At 22050 Hz that is 1102 + 220 samples beyond the first third, with lags tried
    // from 22 to 220.
    const std::size_t start = samples.size() / 3;
    const std::size_t window = std::size_t(sampleRate) / 20;
    const std::size_t shortest = std::size_t(sampleRate) / 1000;
    const std::size_t longest = std::size_t(sampleRate) / 100;
    std::vector<double> correlation(longest + 1, 0.0);
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        for (std::size_t i = start; i < start + window; ++i) {
            correlation[lag] += samples[i] * samples[i + lag];
        }
    }
    const double best = *std::max_element(correlation.begin(), correlation.end());
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        // With a period of 50 samples, lags of 100, 150 and 200 score about as high as 50, and any
        // of them may hold the maximum. Taking the first lag within a tenth of it avoids reading
        // the note an octave or more too low.
        if (correlation[lag] >= 0.9 * best) {
            return double(sampleRate) / double(lag);
        }
    }
    return 0.0;
}

TEST(SoundEffects, WritesEverySoundTheAppPlaysIntoItsGroupsFolder) {
    const ScratchFolder scratch;
    ASSERT_EQ(SoundEffects::writeAll(OutputFolder(scratch.root())), std::vector<std::string>{});

    const std::filesystem::path fx = scratch.root() / "data" / "snd" / "fx";
    for (const std::string_view id : SndId::fxSounds()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(fx / (std::string(id) + ".wav"))) << id;
    }
    for (const std::string_view id : SndId::stickerSounds()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(fx / "stickers" / (std::string(id) + ".wav")))
            << id;
    }
    // Names keep their case and hyphens.
    EXPECT_TRUE(std::filesystem::is_regular_file(fx / "SeeSaw_Ooooh.wav"));
    EXPECT_TRUE(std::filesystem::is_regular_file(fx / "stickers" / "mossa-splat-muddy-puddle.wav"));
}

TEST(SoundEffects, EverySoundIsAShortAudibleUnclippedWavThatStartsAndEndsQuietly) {
    for (const std::string_view id : allSoundIds()) {
        SCOPED_TRACE(std::string(id));
        const std::optional<std::vector<std::uint8_t>> bytes = SoundEffects::render(id);
        ASSERT_TRUE(bytes.has_value());
        const ParsedWav wav = parseWav(*bytes);
        ASSERT_EQ(wav.error, "");
        EXPECT_EQ(wav.format, 1);
        EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
        EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100);
        EXPECT_GE(wav.seconds(), 0.2);
        EXPECT_LE(wav.seconds(), 2.0);
        const double peakDb = decibels(peakOf(wav.samples));
        // The window from -4 to -2 dB means a peak between about 0.63 and 0.79 of full scale, loud
        // but short of clipping.
        EXPECT_GT(peakDb, -4.0);
        EXPECT_LT(peakDb, -2.0);
        EXPECT_GT(decibels(rmsOf(wav.samples)), -30.0);
        EXPECT_LT(std::abs(wav.samples.front()), 0.01);
        EXPECT_LT(std::abs(wav.samples.back()), 0.01);

        // The app's own sound check takes it, and measures the same length.
        const runtime::SoundCheck probe = runtime::SoundFormat::probe(*bytes);
        EXPECT_TRUE(probe.isOk()) << probe.error().message();
        EXPECT_NEAR(probe.valueOr({}).lengthMs, wav.seconds() * 1000.0, 1.0);
    }
}

TEST(SoundEffects, TwoRunsWriteTheSameBytes) {
    const ScratchFolder first;
    const ScratchFolder second;
    ASSERT_EQ(SoundEffects::writeAll(OutputFolder(first.root())), std::vector<std::string>{});
    ASSERT_EQ(SoundEffects::writeAll(OutputFolder(second.root())), std::vector<std::string>{});
    for (const std::string_view id : allSoundIds()) {
        SCOPED_TRACE(std::string(id));
        const std::filesystem::path file = *SoundEffects::fileOf(id);
        const std::vector<std::uint8_t> bytes = ScratchFolder::bytesOf(first.root() / file);
        // Two empty results would compare equal, so emptiness is ruled out first.
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(bytes == ScratchFolder::bytesOf(second.root() / file));
    }
}

TEST(SoundEffects, TrumpetNotesRiseThroughTheScale) {
    // Starting from zero lets the first note pass with any positive pitch. The later ones need a
    // ratio above 1.1, where an exact whole tone is about 1.122.
    double previous = 0.0;
    for (const std::string_view id :
         {SndId::TRUMPET1, SndId::TRUMPET2, SndId::TRUMPET3, SndId::TRUMPET4, SndId::TRUMPET5}) {
        SCOPED_TRACE(std::string(id));
        const ParsedWav wav = parseWav(*SoundEffects::render(id));
        ASSERT_EQ(wav.error, "");
        const double pitch = pitchOf(wav.samples, wav.sampleRate);
        // At least a whole tone (two semitones less a little for vibrato) above the last note.
        EXPECT_GT(pitch, previous * 1.1);
        previous = pitch;
    }
}

TEST(SoundEffects, KnowsNothingOfAnIdOutsideTheLists) {
    // Near misses are included: a number past the five trumpet notes, and a known name in the
    // wrong case, which shows that matching is case-sensitive.
    for (const std::string_view id : {"", "voice", "trumpet6", "seesaw_ooooh"}) {
        SCOPED_TRACE(std::string(id));
        EXPECT_FALSE(SoundEffects::make(id).has_value());
        EXPECT_FALSE(SoundEffects::render(id).has_value());
        EXPECT_FALSE(SoundEffects::fileOf(id).has_value());
    }
}

} // namespace
} // namespace datagen
