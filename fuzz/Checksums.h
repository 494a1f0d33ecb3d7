#pragma once
// Mutated bytes almost never carry a right checksum, so without help the fuzzer would never get
// past the first check of an Ogg page or a PNG chunk. These rewrite the checksums of whatever
// pages or chunks the bytes hold, before the target hands them on.

#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace fuzz {

namespace detail {

// Ogg's CRC: polynomial 0x04C11DB7, not reflected, starting at 0.
inline std::uint32_t oggCrc(const std::uint8_t* data, std::size_t size) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) {
                r = (r & 0x80000000U) != 0 ? (r << 1) ^ 0x04C11DB7U : r << 1;
            }
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    }
    return crc;
}

} // namespace detail

inline void fixOggChecksums(std::vector<std::uint8_t>& bytes) {
    constexpr std::size_t HEADER = 27;
    std::size_t at = 0;
    while (bytes.size() - at >= HEADER && std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
        const std::size_t segments = bytes[at + 26];
        if (bytes.size() - at - HEADER < segments) {
            return;
        }
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            body += bytes[at + HEADER + i];
        }
        const std::size_t pageSize = HEADER + segments + body;
        if (bytes.size() - at < pageSize) {
            return;
        }
        std::memset(bytes.data() + at + 22, 0, 4);
        const std::uint32_t crc = detail::oggCrc(bytes.data() + at, pageSize);
        for (int i = 0; i < 4; ++i) {
            bytes[at + 22 + std::size_t(i)] = std::uint8_t(crc >> (8 * i));
        }
        at += pageSize;
    }
}

inline void fixPngChecksums(std::vector<std::uint8_t>& bytes) {
    std::size_t at = 8; // the signature
    while (bytes.size() >= at + 12) {
        const std::size_t length = std::size_t(bytes[at]) << 24 | std::size_t(bytes[at + 1]) << 16 |
                                   std::size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        if (bytes.size() - at - 12 < length) {
            return;
        }
        const auto crc = std::uint32_t(crc32(0, bytes.data() + at + 4, uInt(length + 4)));
        for (int i = 0; i < 4; ++i) {
            bytes[at + 8 + length + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
        }
        at += 12 + length;
    }
}

} // namespace fuzz
