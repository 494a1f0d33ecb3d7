#pragma once
// Small pixel helpers for the screens' clips tests: render a clip into a transparent bitmap
// with its origin at a chosen pixel and read back where and in which colours it painted.

#include "platform/native/BitmapData.h"
#include "platform/native/DisplayObject.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace app::testkit {

struct View {
    int width;
    int height;
    double scale;
    double originX;
    double originY;
};

inline std::shared_ptr<native::BitmapData> render(const native::DisplayObject& object,
                                                  const View& view) {
    auto bitmap = native::BitmapData::create(view.width, view.height, true, 0);
    const native::Matrix place{view.scale, 0, 0, view.scale, view.originX, view.originY};
    bitmap->draw(object, &place, nullptr, nullptr, true);
    return bitmap;
}

// Where anything painted, in the object's own units (empty when nothing did).
inline native::Rectangle paintedBounds(const native::BitmapData& bitmap, const View& view) {
    const native::IntRect r = bitmap.getColorBoundsRect(0xFF000000, 0, false);
    if (r.isEmpty()) {
        return {};
    }
    return {(r.x - view.originX) / view.scale, (r.y - view.originY) / view.scale,
            r.width / view.scale, r.height / view.scale};
}

// Whether an unpremultiplied pixel has about the colour `rgb`.
inline bool isNear(uint32_t argb, uint32_t rgb, int tolerance = 6) {
    for (const int shift : {16, 8, 0}) {
        const int a = int((argb >> shift) & 0xFF);
        const int b = int((rgb >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) {
            return false;
        }
    }
    return true;
}

// How many pixels of the bitmap are opaque enough and about the colour `rgb`.
inline int countNear(const native::BitmapData& bitmap, uint32_t rgb, int tolerance = 6) {
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const uint32_t p = bitmap.getPixel32(x, y);
            count += (p >> 24) >= 0x80 && isNear(p, rgb, tolerance) ? 1 : 0;
        }
    }
    return count;
}

// How many pixels of two bitmaps of one size clearly differ, in coverage or in colour.
inline int countDiffering(const native::BitmapData& a, const native::BitmapData& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t pa = a.getPixel32(x, y);
            const uint32_t pb = b.getPixel32(x, y);
            const int alphaA = int(pa >> 24);
            const int alphaB = int(pb >> 24);
            const bool bothShow = alphaA > 0x80 && alphaB > 0x80;
            count += std::abs(alphaA - alphaB) > 0x40 || (bothShow && !isNear(pa, pb, 40)) ? 1 : 0;
        }
    }
    return count;
}

// How a drawing in one colour `rgb` came out: how many pixels show it clearly (alpha 1/4 or
// more) and how many of those have another colour. Unpremultiplying a faint pixel loses about
// 255 / alpha of precision, so the tolerance grows as alpha falls.
struct ColourCount {
    int seen = 0;
    int offColour = 0;
};

inline ColourCount countOffColour(const native::BitmapData& bitmap, uint32_t rgb) {
    ColourCount count;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const uint32_t p = bitmap.getPixel32(x, y);
            const int alpha = int(p >> 24);
            if (alpha < 0x40) {
                continue;
            }
            ++count.seen;
            count.offColour += isNear(p, rgb, 2 + 2 * 255 / alpha) ? 0 : 1;
        }
    }
    return count;
}

} // namespace app::testkit
