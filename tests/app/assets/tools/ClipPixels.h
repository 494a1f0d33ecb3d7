#pragma once
// Small pixel readings of a code-drawn clip for the tool item tests: the clip drawn with its
// origin in the middle of a small transparent bitmap, and what its pixels say.

#include "platform/native/BitmapData.h"
#include "platform/native/DisplayObject.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

namespace app::testkit {

inline uint32_t alphaOf(uint32_t argb) {
    return argb >> 24;
}

inline std::shared_ptr<native::BitmapData> render(const native::DisplayObject& object,
                                                  int side = 200) {
    auto bitmap = native::BitmapData::create(side, side, true, 0);
    const auto centre = native::Matrix::translation(side / 2.0, side / 2.0);
    bitmap->draw(object, &centre);
    return bitmap;
}

// The rectangle of the pixels of at least a quarter alpha, in the object's own units, as
// render() draws it: tighter than the vector bounds, which hold every curve's control point.
inline native::Rectangle paintedBounds(const native::DisplayObject& object, int side = 200) {
    const auto bitmap = render(object, side);
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (alphaOf(bitmap->getPixel32(x, y)) >= 64) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    const double half = side / 2.0;
    return {left - half, top - half, double(right - left + 1), double(bottom - top + 1)};
}

// How much is drawn: the sum of alpha over every pixel, in whole pixels.
inline double coverage(const native::BitmapData& bitmap) {
    double sum = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            sum += alphaOf(bitmap.getPixel32(x, y)) / 255.0;
        }
    }
    return sum;
}

// Pixels whose alpha differs by more than a quarter between two bitmaps of one size.
inline int differentPixels(const native::BitmapData& a, const native::BitmapData& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int da = int(alphaOf(a.getPixel32(x, y))) - int(alphaOf(b.getPixel32(x, y)));
            count += std::abs(da) > 64 ? 1 : 0;
        }
    }
    return count;
}

// Pixels of at least a quarter alpha whose colour is not `rgb` (within rounding).
inline int pixelsNotOfColour(const native::BitmapData& bitmap, uint32_t rgb) {
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const uint32_t pixel = bitmap.getPixel32(x, y);
            if (alphaOf(pixel) < 64) {
                continue;
            }
            for (const int shift : {16, 8, 0}) {
                const int d = int((pixel >> shift) & 0xFF) - int((rgb >> shift) & 0xFF);
                if (std::abs(d) > 3) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// The colour of most fully opaque pixels.
inline uint32_t dominantColour(const native::BitmapData& bitmap) {
    std::map<uint32_t, int> counts;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const uint32_t pixel = bitmap.getPixel32(x, y);
            if (alphaOf(pixel) == 0xFF) {
                ++counts[pixel & 0xFFFFFF];
            }
        }
    }
    uint32_t best = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            best = colour;
            most = count;
        }
    }
    return best;
}

} // namespace app::testkit
