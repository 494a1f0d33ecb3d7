/*
 * Checks the encoder by reading its bytes back, without a WAV reader. One test walks the header
 * field by field for a three-sample signal, and the other encodes one sample at a time and
 * compares the stored 16-bit value.
 */
#include "tools/datagen/Wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace datagen {
namespace {

// Starts at the highest byte and shifts down to the lowest, so 44 AC 00 00 in hex reads as 0xAC44,
// which is 44100.
std::uint32_t little(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + std::size_t(i)];
    }
    return value;
}

std::string tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(bytes.data() + at), 4);
}

TEST(Wav, WritesAMono16BitPcmHeader) {
    const std::vector<std::uint8_t> bytes = Wav::encode(Signal(3, 0.0));
    // An assertion, so that a short result ends the test before the reads below can run past its
    // end.
    ASSERT_EQ(bytes.size(), Wav::HEADER_BYTES + 6);
    EXPECT_EQ(tagAt(bytes, 0), "RIFF");
    EXPECT_EQ(little(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(tagAt(bytes, 8), "WAVE");
    EXPECT_EQ(tagAt(bytes, 12), "fmt ");
    EXPECT_EQ(little(bytes, 16, 4), 16u);
    EXPECT_EQ(little(bytes, 20, 2), 1u);          // PCM
    EXPECT_EQ(little(bytes, 22, 2), 1u);          // mono
    EXPECT_EQ(little(bytes, 24, 4), 44100u);      // frames a second
    EXPECT_EQ(little(bytes, 28, 4), 44100u * 2u); // bytes a second
    EXPECT_EQ(little(bytes, 32, 2), 2u);          // bytes a frame
    EXPECT_EQ(little(bytes, 34, 2), 16u);         // bits a sample
    EXPECT_EQ(tagAt(bytes, 36), "data");
    EXPECT_EQ(little(bytes, 40, 4), 6u);
}

TEST(Wav, RoundsSamplesAndClampsWhatLiesBeyondFullScale) {
    struct Case {
        double sample;
        std::int16_t expected;
    };
    // Full scale is 32767 on both sides, so -32768 never appears. 0.5 gives 16383.5 and rounds to
    // 16384. Infinity becomes silence instead of being clamped.
    const Case cases[] = {
        {0.0, 0},
        {1.0, 32767},
        {-1.0, -32767},
        {0.5, 16384},
        {-0.25, -8192},
        {1.5, 32767},
        {-7.0, -32767},
        {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::vector<std::uint8_t> bytes = Wav::encode(Signal{c.sample});
        ASSERT_EQ(bytes.size(), Wav::HEADER_BYTES + 2);
        EXPECT_EQ(std::int16_t(little(bytes, Wav::HEADER_BYTES, 2)), c.expected);
    }
}

} // namespace
} // namespace datagen
