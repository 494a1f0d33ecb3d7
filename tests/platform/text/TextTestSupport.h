#pragma once
// One text engine for all the tests (reading the fonts is the slow part), and pixel helpers.

#include "platform/native/BitmapData.h"
#include "platform/text/TextEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>

namespace text::testkit {

inline const TextEngine& engine() {
    static const TextEngineResult made = TextEngine::create(MT_TEXT_FONTS_DIR);
    if (!made.isOk()) {
        ADD_FAILURE() << made.error().message();
        std::abort();
    }
    return made.value();
}

// The bounds of the pixels with any alpha (ink), in bitmap pixels; empty if none.
inline native::IntRect inkOf(const native::BitmapData& b) {
    return b.getColorBoundsRect(0xFF000000u, 0, false);
}

// The bounds of the inked pixels inside `region`.
inline native::IntRect inkIn(const native::BitmapData& b, const native::IntRect& region) {
    native::IntRect ink;
    const native::IntRect r = region.intersection(b.rect());
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            if ((b.getPixel32(x, y) >> 24) != 0) {
                ink = ink.unite({x, y, 1, 1});
            }
        }
    }
    return ink;
}

// The colours of the fully opaque pixels (the inside of the glyphs), as ARGB.
inline std::set<uint32_t> opaqueColours(const native::BitmapData& b) {
    std::set<uint32_t> colours;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const uint32_t p = b.getPixel32(x, y);
            if ((p >> 24) == 255) {
                colours.insert(p);
            }
        }
    }
    return colours;
}

} // namespace text::testkit
