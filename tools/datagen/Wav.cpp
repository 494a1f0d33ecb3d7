/*
 * Writes a fixed header and then the samples through Bytes, which appends little-endian numbers to
 * the output vector, so the order of the calls in encode is the layout of the file.
 */
#include "tools/datagen/Wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace datagen {

namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint32_t FORMAT_CHUNK_BYTES = 16;
constexpr double FULL_SCALE = 32767.0;

class Bytes {
public:
    explicit Bytes(std::vector<std::uint8_t>& out) : _out(out) {}

    void tag(std::string_view fourCharacters) {
        _out.insert(_out.end(), fourCharacters.begin(), fourCharacters.end());
    }
    void u16(std::uint32_t value) { little(value, 2); }
    void u32(std::uint32_t value) { little(value, 4); }

private:
    // Sends the lowest byte first whatever the machine's own order: 0x1234 becomes 0x34, 0x12.
    void little(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            _out.push_back(std::uint8_t((value >> (8 * i)) & 0xFFu));
        }
    }

    std::vector<std::uint8_t>& _out;
};

} // namespace

std::vector<std::uint8_t> Wav::encode(const Signal& signal) {
    constexpr std::uint32_t frameBytes = CHANNELS * BITS_PER_SAMPLE / 8;
    const auto dataBytes = std::uint32_t(signal.size() * frameBytes);
    std::vector<std::uint8_t> out;
    out.reserve(HEADER_BYTES + dataBytes);
    Bytes bytes(out);
    bytes.tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 100 samples make 200 data bytes, and 36
    // + 200 = 236 is written.
    bytes.u32(std::uint32_t(HEADER_BYTES - 8) + dataBytes);
    bytes.tag("WAVE");
    bytes.tag("fmt ");
    bytes.u32(FORMAT_CHUNK_BYTES);
    bytes.u16(FORMAT_PCM);
    bytes.u16(CHANNELS);
    bytes.u32(SAMPLE_RATE);
    bytes.u32(SAMPLE_RATE * frameBytes);
    bytes.u16(frameBytes);
    bytes.u16(BITS_PER_SAMPLE);
    bytes.tag("data");
    bytes.u32(dataBytes);
    for (const double sample : signal) {
        // The finite check is needed because clamp would let a NaN through, and lround has no
        // defined result for one.
        const double clamped = std::isfinite(sample) ? std::clamp(sample, -1.0, 1.0) : 0.0;
        const long value = std::lround(clamped * FULL_SCALE);
        // Going through int16_t and uint16_t keeps the two's complement bits, so -1 is written as
        // 0xFFFF. Full scale is symmetric: -1.0 gives -32767.
        bytes.u16(std::uint32_t(std::uint16_t(std::int16_t(value))));
    }
    return out;
}

} // namespace datagen
