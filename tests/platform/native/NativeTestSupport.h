#pragma once
// Small helpers for pixel tests of the native display list: pictures laid out as text.

#include "platform/native/BitmapData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace native::testkit {

// The raw premultiplied pixel.
inline uint32_t rawPixel(const BitmapData& b, int x, int y) {
    return b.pixels()[std::size_t(y) * std::size_t(b.width()) + std::size_t(x)];
}

inline int alphaOf(uint32_t p) {
    return int(p >> 24);
}

// The bitmap as rows of characters: `key` names each exact premultiplied value; any other
// value shows as '?'.
inline std::vector<std::string> picture(const BitmapData& b, const std::map<uint32_t, char>& key) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            const auto it = key.find(rawPixel(b, x, y));
            row += it != key.end() ? it->second : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The largest difference of any channel between two bitmaps of one size.
inline int maxChannelDifference(const BitmapData& a, const BitmapData& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t p = rawPixel(a, x, y), q = rawPixel(b, x, y);
            for (int s = 0; s < 32; s += 8) {
                worst = std::max(worst, std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF)));
            }
        }
    }
    return worst;
}

} // namespace native::testkit
