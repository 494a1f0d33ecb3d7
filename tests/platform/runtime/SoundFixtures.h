#pragma once
// Small sound files made in the test: a WAV of a sine tone, and Ogg pages around a Vorbis
// identification header (enough to be recognised as Ogg and refused).

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace runtime::testkit {

using Bytes = std::vector<std::uint8_t>;

inline void putLittle(Bytes& bytes, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(i < 8 ? std::uint8_t(value >> (8 * i)) : 0);
    }
}

inline void putText(Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// A 16-bit PCM WAV of a 440 Hz sine at half scale.
inline Bytes makeWav(double ms, int rate = 22050, int channels = 1) {
    const auto frames = std::uint32_t(std::lround(ms * rate / 1000.0));
    const std::uint32_t dataBytes = frames * std::uint32_t(channels) * 2;
    Bytes bytes;
    putText(bytes, "RIFF");
    putLittle(bytes, 36 + dataBytes, 4);
    putText(bytes, "WAVEfmt ");
    putLittle(bytes, 16, 4);
    putLittle(bytes, 1, 2); // PCM
    putLittle(bytes, std::uint64_t(channels), 2);
    putLittle(bytes, std::uint64_t(rate), 4);
    putLittle(bytes, std::uint64_t(rate * channels * 2), 4);
    putLittle(bytes, std::uint64_t(channels * 2), 2);
    putLittle(bytes, 16, 2);
    putText(bytes, "data");
    putLittle(bytes, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * 440.0 * double(i) / rate;
        const auto sample = std::int16_t(std::lround(16384.0 * std::sin(phase)));
        for (int c = 0; c < channels; ++c) {
            putLittle(bytes, std::uint16_t(sample), 2);
        }
    }
    return bytes;
}

// One Ogg page holding `body` as a single packet.
inline Bytes makeOggPage(const Bytes& body, std::uint8_t flags, std::uint64_t granule) {
    Bytes page;
    putText(page, "OggS");
    page.push_back(0);
    page.push_back(flags);
    putLittle(page, granule, 8);
    putLittle(page, 1, 4); // serial
    putLittle(page, 0, 4); // sequence
    putLittle(page, 0, 4); // checksum, not checked
    std::size_t left = body.size();
    std::vector<std::uint8_t> lacing;
    do {
        const std::size_t n = left < 255 ? left : 255;
        lacing.push_back(std::uint8_t(n));
        left -= n;
    } while (left > 0 || lacing.back() == 255);
    page.push_back(std::uint8_t(lacing.size()));
    page.insert(page.end(), lacing.begin(), lacing.end());
    page.insert(page.end(), body.begin(), body.end());
    return page;
}

inline Bytes makeVorbisIdHeader(std::uint32_t rate) {
    Bytes body{1};
    putText(body, "vorbis");
    putLittle(body, 0, 4); // version
    body.push_back(2);     // channels
    putLittle(body, rate, 4);
    putLittle(body, 0, 12); // bitrates
    body.push_back(0xB8);   // block sizes
    body.push_back(1);      // framing
    return body;
}

// A first page with the identification header and a last page at `granule` samples.
inline Bytes makeOggStream(std::uint32_t rate, std::uint64_t granule, bool isClosed = true) {
    Bytes bytes = makeOggPage(makeVorbisIdHeader(rate), 0x02, 0);
    const Bytes last = makeOggPage(Bytes(40, 0x55), isClosed ? 0x04 : 0x00, granule);
    bytes.insert(bytes.end(), last.begin(), last.end());
    return bytes;
}

} // namespace runtime::testkit
