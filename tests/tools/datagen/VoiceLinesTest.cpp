/*
 * Follows the voice lines from hand-written text to WAV files: reading rows into parts and cues,
 * placing the parts in time, cleaning up the engine's sound and checking the finished files. The
 * early stages run on small inputs built in the tests and need no speech command. Tests that do
 * need it are skipped when it cannot be run. The VoiceLinesWritten fixture speaks the real sources
 * once and shares the folder and the error list among its tests, which read the files with
 * readWritten and measure loudness with rmsBetween.
 */
#include "tools/datagen/VoiceLines.h"

#include "platform/runtime/SoundFormat.h"
#include "tests/support/ScratchFolder.h"
#include "tools/datagen/SoundEffects.h"
#include "tools/datagen/VoiceScript.h"
#include "tools/datagen/VoiceSignal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {
namespace {

using ::testkit::ScratchFolder;

// The repository's hand-written lines.
const std::filesystem::path SOURCES =
    std::filesystem::path(MT_TEST_DATA_DIR) / ".." / ".." / "data-src";

// --- the source files ---------------------------------------------------------------------

TEST(VoiceScript, ReadsRowsPartsAndCuesAndSkipsNotes) {
    // The source mixes both kinds of line ending and sets spaces around some bars and braces but
    // not others. The expected texts show that none of this may end up in a part, where the engine
    // would be given it.
    const VoiceSource source =
        VoiceScript::parse("# a note\r\n"
                           "\n"
                           "M_055\tHello there!\r\n"
                           "I_060\tWho? | {mossa} Mossa? |{tibbet}Or Tibbet?\n");
    EXPECT_TRUE(source.errors.empty());
    ASSERT_EQ(source.lines.size(), 2u);
    const VoiceLine* hello = source.lineOrNull("M_055");
    ASSERT_NE(hello, nullptr);
    ASSERT_EQ(hello->parts.size(), 1u);
    EXPECT_EQ(hello->parts[0].text, "Hello there!");
    EXPECT_EQ(hello->parts[0].cue, "");
    const VoiceLine* invitation = source.lineOrNull("I_060");
    ASSERT_NE(invitation, nullptr);
    ASSERT_EQ(invitation->parts.size(), 3u);
    EXPECT_EQ(invitation->parts[0].text, "Who?");
    EXPECT_EQ(invitation->parts[1].cue, "mossa");
    EXPECT_EQ(invitation->parts[1].text, "Mossa?");
    EXPECT_EQ(invitation->parts[2].cue, "tibbet");
    EXPECT_EQ(invitation->parts[2].text, "Or Tibbet?");
}

TEST(VoiceScript, NamesTheRowOfEveryUnusableLineAndKeepsTheRest) {
    struct Case {
        const char* row;
        const char* error;
    };
    // Each row is put after a good M_055, which makes it row 2 of the source. The last case
    // repeats that id: it must be reported, and the first line must keep its text.
    const Case cases[] = {
        {"R_029 no tab here", "no tab"},
        {"\tno id", "no id"},
        {"R_058\t", "empty"},
        {"R_058\tFine | ", "empty"},
        {"R_058\t{mossa Mossa", "unclosed"},
        {"R_058\t{} Mossa", "empty"},
        {"R_058\t{mossa}", "empty"},
        {"M_055\tOnce more", "a second line M_055"},
    };
    for (const Case& c : cases) {
        const VoiceSource source =
            VoiceScript::parse(std::string("M_055\tHello!\n") + c.row + "\n");
        // Exactly one error is wanted, so a faulty row may not set off a second message about the
        // same fault.
        ASSERT_EQ(source.errors.size(), 1u) << c.row;
        EXPECT_NE(source.errors[0].find("row 2: "), std::string::npos) << source.errors[0];
        EXPECT_NE(source.errors[0].find(c.error), std::string::npos)
            << c.row << " gave " << source.errors[0];
        ASSERT_NE(source.lineOrNull("M_055"), nullptr) << c.row;
        EXPECT_EQ(source.lineOrNull("M_055")->parts[0].text, "Hello!") << c.row;
    }
}

// --- placing the parts --------------------------------------------------------------------

TEST(VoiceScript, PutsCuedPartsAtTheirMomentsAndTheRestAfterAPause) {
    using Cue = std::optional<double>;
    // A plain part starts this long after the end of the one before. In the first case the third
    // part starts at 1.0 + pause + 0.5 + pause, which equals the 1.7 + pause written there when
    // the pause is 0.2 s, so that row depends on the constant's value.
    constexpr double pause = VoiceScript::PAUSE_SECONDS;
    // The shorter gap for a cued part that has to wait. A part of 0.6 s started at 1.8 ends at
    // 2.4, past the next moment at 2.2, so the next one starts at 2.4 + join.
    constexpr double join = VoiceScript::JOIN_SECONDS;
    struct Case {
        const char* what;
        std::vector<double> lengths;
        // Empty for a plain part, otherwise the wanted start in seconds from the beginning of the
        // line. A negative moment counts as 0.
        std::vector<Cue> cues;
        std::vector<double> starts;
    };
    const std::vector<Case> cases = {
        {"plain parts follow each other",
         {1.0, 0.5, 0.25},
         {{}, {}, {}},
         {0.0, 1.0 + pause, 1.7 + pause}},
        {"cued parts wait for their moments", {1.0, 0.5, 0.5}, {{}, 2.5, 3.5}, {0.0, 2.5, 3.5}},
        {"a plain part follows a cued one",
         {1.0, 0.5, 0.3},
         {{}, 2.5, {}},
         {0.0, 2.5, 3.0 + pause}},
        {"a part still sounding delays the cued one",
         {1.0, 0.6, 0.5},
         {{}, 1.8, 2.2},
         {0.0, 1.8, 2.4 + join}},
        {"a cued first part may start late", {0.5, 0.5}, {1.0, {}}, {1.0, 1.5 + pause}},
        {"a moment before the start is the start", {0.5}, {-0.2}, {0.0}},
    };
    for (const Case& c : cases) {
        const VoicePlacement placement = VoiceScript::place(c.lengths, c.cues);
        ASSERT_TRUE(placement.isOk()) << c.what << ": " << placement.error;
        ASSERT_EQ(placement.starts.size(), c.starts.size()) << c.what;
        for (std::size_t i = 0; i < c.starts.size(); ++i) {
            EXPECT_NEAR(placement.starts[i], c.starts[i], 1e-9) << c.what << ", part " << i + 1;
        }
    }
}

TEST(VoiceScript, RefusesACuedPartThatCannotStartNearItsMoment) {
    // The first part ends 0.5 s after the second one's moment, which is too late to shift it. The
    // test above still accepts a part that ends 0.2 s late, so the limit lies between the two.
    const std::vector<double> lengths = {2.0, 0.5};
    const std::vector<std::optional<double>> cues = {std::nullopt, 1.5};
    const VoicePlacement placement = VoiceScript::place(lengths, cues);
    EXPECT_FALSE(placement.isOk());
    // Messages count parts from 1, so the part at index 1 is called part 2.
    EXPECT_NE(placement.error.find("part 2"), std::string::npos) << placement.error;
}

// --- the engine's sound -------------------------------------------------------------------

std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& samples, int rate,
                                   std::uint32_t dataSize) {
    // The data size is written as the caller gives it and need not match the samples, which lets a
    // test claim more data than there is. The LIST chunk takes 12 bytes, so the later fields lie
    // 12 bytes further on than in a plain 44-byte header.
    std::vector<std::uint8_t> bytes;
    const auto put = [&bytes](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            // Lowest byte first, as WAV stores its numbers: 22050 is written as 0x22 0x56.
            bytes.push_back(std::uint8_t(value >> (8 * i)));
        }
    };
    const auto tag = [&bytes](std::string_view text) {
        for (const char c : text) {
            bytes.push_back(std::uint8_t(c));
        }
    };
    tag("RIFF");
    put(36 + dataSize, 4);
    tag("WAVE");
    tag("LIST"); // a chunk to step over
    put(3, 4);
    put(0, 4); // three bytes and the pad byte
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataSize, 4);
    for (const std::int16_t s : samples) {
        put(std::uint16_t(s), 2);
    }
    return bytes;
}

TEST(VoiceSignal, DecodesAStreamedFileUpToItsEnd) {
    const std::vector<std::int16_t> samples = {0, 16384, -32768, 32767};
    // The header claims almost 2 GB while 8 bytes of samples follow, so decoding has to stop where
    // the bytes end instead of trusting the size.
    const DecodedSound sound = VoiceSignal::decode(wavBytes(samples, 22050, 0x7FFFF000u));
    ASSERT_TRUE(sound.isOk()) << sound.error;
    EXPECT_EQ(sound.sampleRate, 22050);
    // Dividing a 16-bit value by 32768 is exact in a double, so the signals can be compared for
    // equality without a tolerance.
    const Signal expected = {0.0, 0.5, -1.0, 32767.0 / 32768.0};
    EXPECT_EQ(sound.signal, expected);
}

TEST(VoiceSignal, RefusesWhatIsNotA16BitPcmWav) {
    std::vector<std::uint8_t> notRiff = wavBytes({1, 2}, 22050, 4);
    notRiff[0] = 'X';
    std::vector<std::uint8_t> eightBit = wavBytes({1, 2}, 22050, 4);
    // The field sits at byte 34 of a plain header, and the LIST chunk of 8 + 3 + 1 bytes moves it
    // to byte 46.
    eightBit[34 + 12] = 8; // bits per sample, after the skipped chunk
    std::vector<std::uint8_t> noData = wavBytes({}, 22050, 0);
    // With no samples the file ends in the data chunk's tag and size. Cutting those 8 bytes leaves
    // a valid format and no data chunk.
    noData.resize(noData.size() - 8);
    const std::vector<std::uint8_t> zeroRate = wavBytes({1, 2}, 0, 4);
    for (const auto& bytes : {notRiff, eightBit, noData, zeroRate, std::vector<std::uint8_t>{}}) {
        EXPECT_FALSE(VoiceSignal::decode(bytes).isOk());
    }
}

// A tone resampled to SAMPLE_RATE matches the same tone made at SAMPLE_RATE, away from the
// ends where the kernel runs out of input. Tolerance: the window's stop-band leakage, well
// below one 16-bit step times ten.
TEST(VoiceSignal, ResamplesATonePrecisely) {
    for (const int fromRate : {22050, 16000, 48000}) {
        // The highest tone stays below 8000 Hz, half of the lowest rate tried, so all three rates
        // can carry it.
        for (const double hz : {220.0, 1000.0, 6000.0}) {
            Signal tone(std::size_t(fromRate) / 10);
            for (std::size_t i = 0; i < tone.size(); ++i) {
                tone[i] = 0.8 * std::sin(2.0 * std::numbers::pi * hz * double(i) / fromRate);
            }
            const Signal out = VoiceSignal::resample(tone, fromRate);
            // The input lasts a tenth of a second, and so must the output, give or take one sample
            // for rounding.
            ASSERT_NEAR(double(out.size()), double(SAMPLE_RATE) / 10, 1.0);
            double worst = 0.0;
            for (std::size_t j = out.size() / 4; j < out.size() * 3 / 4; ++j) {
                // Output sample j is held to the time j / SAMPLE_RATE, so a filter delay that is
                // not compensated shows up as an error too.
                const double want =
                    0.8 * std::sin(2.0 * std::numbers::pi * hz * double(j) / SAMPLE_RATE);
                worst = std::max(worst, std::abs(out[j] - want));
            }
            EXPECT_LT(worst, 3e-3) << fromRate << " Hz, a tone of " << hz << " Hz";
        }
    }
}

TEST(VoiceSignal, DropsTheSilenceAroundTheSoundButAMargin) {
    const std::size_t margin = Synth::frames(VoiceSignal::TRIM_MARGIN_SECONDS);
    // The background is not zero but faint, so trimming has to go by a threshold. There must be
    // room for the margin on both sides: 1999 samples follow the last loud one.
    Signal in(5000, 0.001);
    in[2000] = 0.5;
    in[3000] = -0.5;
    const Signal out = VoiceSignal::trimSilence(in);
    // Samples 2000 to 3000 are 1001 with both ends counted, and the margin is kept before and
    // after them.
    ASSERT_EQ(out.size(), 1001 + 2 * margin);
    EXPECT_EQ(out[margin], 0.5);
    EXPECT_EQ(out[margin + 1000], -0.5);
    // A signal with nothing above the threshold has no sound to put a margin around and comes back
    // empty.
    EXPECT_TRUE(VoiceSignal::trimSilence(Signal(100, 0.005)).empty());
}

// --- the written lines --------------------------------------------------------------------

struct WrittenWav {
    // Starts as an error, so a result that was never filled in reads as a failure.
    runtime::SoundCheck probe = platform::Error("not read");
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::vector<double> samples;
};

std::uint32_t little(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + std::size_t(i)];
    }
    return value;
}

// Checked by the app's own sound check, then read field by field from the plain 44-byte header
// that a generated file has.
WrittenWav readWritten(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = ScratchFolder::bytesOf(path);
    WrittenWav wav;
    wav.probe = runtime::SoundFormat::check(bytes, path.filename().string());
    // The fixed offsets below reach into the first 44 bytes, so a shorter file returns here with
    // its fields still at zero.
    if (!wav.probe.isOk() || bytes.size() < 44) {
        return wav;
    }
    wav.format = int(little(bytes, 20, 2));
    wav.channels = int(little(bytes, 22, 2));
    wav.sampleRate = int(little(bytes, 24, 4));
    wav.bits = int(little(bytes, 34, 2));
    // Reads from the end of the header to the end of the file, which is right as long as the
    // samples are the last thing in it. With one channel, two bytes are one frame.
    for (std::size_t at = 44; at + 2 <= bytes.size(); at += 2) {
        wav.samples.push_back(double(std::int16_t(std::uint16_t(little(bytes, at, 2)))) / 32768.0);
    }
    return wav;
}

// Seconds are turned into indexes with SAMPLE_RATE, not with the file's own rate. The start is
// clamped to 0 and the end to the last sample, and an empty range gives 0. The end must not be
// negative, since nothing clamps it from below.
double rmsBetween(const std::vector<double>& samples, double fromSeconds, double toSeconds) {
    const auto from = std::size_t(std::max(0.0, fromSeconds) * SAMPLE_RATE);
    const auto to = std::min(samples.size(), std::size_t(toSeconds * SAMPLE_RATE));
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += samples[i] * samples[i];
    }
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Speaks one short word to find out. Just cannotRun counts: if the command starts and then fails
// in some other way, the tests still run and can report it.
bool speechCommandRuns() {
    return !VoiceSpeaker().speak("en-gb", "yes").cannotRun;
}

void writeSource(const std::filesystem::path& root, const std::string& locale,
                 const std::string& text) {
    std::filesystem::create_directories(root / "voice");
    // Binary mode keeps the line endings as they are in the text. The name and the voice folder
    // follow the layout in which VoiceLines::write looks for its sources.
    std::ofstream(root / "voice" / (locale + ".txt"), std::ios::binary) << text;
}

// The real sources, spoken once for the whole suite: speaking every line takes a while.
class VoiceLinesWritten : public ::testing::Test {
protected:
    // Without the command this returns before the folder is made, and the null _output is what
    // tells SetUp to skip each test. Errors are stored here, not asserted, and the first test
    // below reports them.
    static void SetUpTestSuite() {
        if (!speechCommandRuns()) {
            return;
        }
        _output = std::make_unique<ScratchFolder>();
        _errors = VoiceLines::write(OutputFolder(_output->root()), SOURCES, VoiceSpeaker());
    }
    // Deletes the written files when the suite ends, not when static objects are destroyed at
    // program exit.
    static void TearDownTestSuite() { _output.reset(); }

    void SetUp() override {
        if (!_output) {
            GTEST_SKIP() << "the espeak-ng command is not installed";
        }
    }

    static std::filesystem::path pathOf(const VoiceLocale& locale, const std::string& id) {
        return _output->root() / VoiceLines::fileOf(locale.locale, id);
    }

    static inline std::unique_ptr<ScratchFolder> _output;
    static inline std::vector<std::string> _errors;
};

TEST_F(VoiceLinesWritten, GivesEveryLocaleEveryLineAsSpeechInTheAppsFormat) {
    for (const std::string& error : _errors) {
        ADD_FAILURE() << error;
    }
    for (const VoiceLocale& locale : VoiceLines::locales()) {
        for (const std::string& id : VoiceLines::lineIds()) {
            const std::string where = std::string(locale.locale) + " " + id;
            const WrittenWav wav = readWritten(pathOf(locale, id));
            // Stops at the first unreadable file, because the measurements below need its samples.
            ASSERT_TRUE(wav.probe.isOk()) << where << ": " << wav.probe.error().message();
            EXPECT_EQ(wav.format, 1) << where;
            EXPECT_EQ(wav.channels, 1) << where;
            EXPECT_EQ(wav.sampleRate, SAMPLE_RATE) << where;
            EXPECT_EQ(wav.bits, 16) << where;
            const double seconds = double(wav.samples.size()) / SAMPLE_RATE;
            EXPECT_GT(seconds, 0.5) << where;
            EXPECT_LT(seconds, 6.0) << where;
            // The loudest sample may be negative, so samples are compared by magnitude and the
            // sign is dropped at the end.
            const double peak = std::abs(
                *std::max_element(wav.samples.begin(), wav.samples.end(),
                                  [](double a, double b) { return std::abs(a) < std::abs(b); }));
            EXPECT_NEAR(20.0 * std::log10(peak), SoundEffects::PEAK_DB, 0.1) << where;
            // A single click could reach the wanted peak. An average level above 0.05, about -26
            // dB, needs sound over much of the line.
            EXPECT_GT(rmsBetween(wav.samples, 0.0, seconds), 0.05) << where;
        }
    }
}

TEST_F(VoiceLinesWritten, NamesEachCharacterWhileItsButtonBounces) {
    for (const VoiceLocale& locale : VoiceLines::locales()) {
        const WrittenWav wav = readWritten(pathOf(locale, VoiceLines::invitationId()));
        ASSERT_TRUE(wav.probe.isOk()) << locale.locale;
        // The line's own average is the yardstick, so the limits below hold for loud and quiet
        // voices alike.
        const double whole = rmsBetween(wav.samples, 0.0, double(wav.samples.size()) / SAMPLE_RATE);
        for (const double bounce : {locale.leadBounceSeconds, locale.secondBounceSeconds}) {
            // The line starts after the delay, the bounce is counted from before it.
            const double inLine = bounce - VoiceLines::INVITATION_DELAY_SECONDS;
            // The 0.3 s from the bounce must carry at least half the average level, which a name
            // starting late would miss.
            EXPECT_GT(rmsBetween(wav.samples, inLine, inLine + 0.3), 0.5 * whole)
                << locale.locale << ", the bounce at " << bounce << " s";
        }
        // A pause before the earlier name shows that it waits for its bounce: the opening
        // question is over before it.
        const double first = std::min(locale.leadBounceSeconds, locale.secondBounceSeconds) -
                             VoiceLines::INVITATION_DELAY_SECONDS;
        // For a name at 2.0 s this listens from 1.88 to 1.98 s. The last 0.02 s are left out so
        // that a slightly early onset does not count, and the limit is 20 dB below the average.
        EXPECT_LT(rmsBetween(wav.samples, first - 0.12, first - 0.02), 0.1 * whole)
            << locale.locale;
    }
}

TEST_F(VoiceLinesWritten, GivesTheSameBytesOnEveryRun) {
    // Needs a folder of its own: writing over the first run's files and comparing them with
    // themselves would prove nothing.
    const ScratchFolder again;
    const std::vector<std::string> errors =
        VoiceLines::write(OutputFolder(again.root()), SOURCES, VoiceSpeaker());
    EXPECT_TRUE(errors.empty());
    for (const VoiceLocale& locale : VoiceLines::locales()) {
        for (const std::string& id : VoiceLines::lineIds()) {
            const std::filesystem::path relative = VoiceLines::fileOf(locale.locale, id);
            EXPECT_EQ(ScratchFolder::bytesOf(_output->root() / relative),
                      ScratchFolder::bytesOf(again.root() / relative))
                << relative;
        }
    }
}

// Uses a path that cannot exist, so it runs with or without the engine installed. One missing
// command is one error, not one for each line and locale, and no output folder is left behind.
TEST(VoiceLines, ReportsOnceWhenTheSpeechCommandIsMissing) {
    const ScratchFolder output;
    const std::vector<std::string> errors = VoiceLines::write(
        OutputFolder(output.root()), SOURCES, VoiceSpeaker("/no/such/folder/espeak-ng"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot run /no/such/folder/espeak-ng"), std::string::npos)
        << errors[0];
    EXPECT_FALSE(std::filesystem::exists(output.root() / "data"));
}

TEST(VoiceLines, ReportsEachFaultOfASourceAndWritesTheGoodLines) {
    if (!speechCommandRuns()) {
        GTEST_SKIP() << "the espeak-ng command is not installed";
    }
    const ScratchFolder source;
    const ScratchFolder output;
    // Just one locale gets a source, and it has four faults: an unknown id, a missing R_029, an
    // invitation with one cue of two, and a cue in an ordinary line. The missing German file
    // supplies the fifth expected error.
    writeSource(source.root(), "en-GB",
                "M_055\tHello!\n"
                "I_060\tWho? | {mossa} Mossa?\n"
                "R_058\tDone! | {tibbet} Tibbet!\n"
                "R_067\tSaved.\n"
                "R_068\tBack.\n"
                "R_999\tWhat?\n");
    const std::vector<std::string> errors =
        VoiceLines::write(OutputFolder(output.root()), source.root(), VoiceSpeaker());
    const std::vector<std::string> expected = {
        "en-GB.txt: the line R_999 is not one the app plays",
        "en-GB.txt: no line R_029",
        "en-GB.txt, line I_060: not the cues {mossa} and {tibbet} once each",
        "en-GB.txt, line R_058: cues, which only the invitation has",
        "cannot read the voice lines " + (source.root() / "voice" / "de.txt").string(),
    };
    // Looks for each text anywhere in the list, so order does not matter and further errors, such
    // as those about other lines or locales, are allowed.
    for (const std::string& text : expected) {
        const bool found =
            std::any_of(errors.begin(), errors.end(), [&text](const std::string& error) {
                return error.find(text) != std::string::npos;
            });
        EXPECT_TRUE(found) << "no error \"" << text << "\"";
    }
    // Relies on en-GB being the first locale, as that is the one the source above was written for.
    const VoiceLocale& english = VoiceLines::locales()[0];
    EXPECT_TRUE(
        readWritten(output.root() / VoiceLines::fileOf(english.locale, "M_055")).probe.isOk());
    // An invitation with the wrong cues must not be written at all, while the faults around M_055
    // do not keep that line from being spoken.
    EXPECT_FALSE(
        std::filesystem::exists(output.root() / VoiceLines::fileOf(english.locale, "I_060")));
}

} // namespace
} // namespace datagen
