#pragma once
// A colour transform: each channel of an unpremultiplied pixel becomes
// channel * multiplier + offset, clamped to 0..255.

#include <cstdint>

namespace native {

struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    // Every colour becomes `rgb`, alpha is kept (a top byte in `rgb` is ignored).
    static ColorTransform tint(uint32_t rgb) {
        ColorTransform t;
        t.setColor(rgb);
        return t;
    }
    static ColorTransform alpha(double a) {
        ColorTransform t;
        t.alphaMultiplier = a;
        return t;
    }

    void setColor(uint32_t rgb) {
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = double((rgb >> 16) & 0xFF);
        greenOffset = double((rgb >> 8) & 0xFF);
        blueOffset = double(rgb & 0xFF);
    }
    // The RGB of the offsets.
    uint32_t color() const {
        auto c = [](double v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v) & 0xFF; };
        return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
    }

    // This transform followed by `outer`: nested transforms compose this way down a tree.
    ColorTransform then(const ColorTransform& outer) const {
        return {redMultiplier * outer.redMultiplier,
                greenMultiplier * outer.greenMultiplier,
                blueMultiplier * outer.blueMultiplier,
                alphaMultiplier * outer.alphaMultiplier,
                redOffset * outer.redMultiplier + outer.redOffset,
                greenOffset * outer.greenMultiplier + outer.greenOffset,
                blueOffset * outer.blueMultiplier + outer.blueOffset,
                alphaOffset * outer.alphaMultiplier + outer.alphaOffset};
    }

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               alphaMultiplier == 1 && redOffset == 0 && greenOffset == 0 && blueOffset == 0 &&
               alphaOffset == 0;
    }
    // Only the alpha multiplier differs from the identity.
    bool isAlphaOnly() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }

    // Applies the transform to one unpremultiplied ARGB value.
    uint32_t apply(uint32_t argb) const {
        auto ch = [](uint32_t v, double m, double o) {
            const double r = double(v) * m + o;
            return uint32_t(r <= 0 ? 0 : r >= 255 ? 255 : r + 0.5);
        };
        return (ch(argb >> 24, alphaMultiplier, alphaOffset) << 24) |
               (ch((argb >> 16) & 0xFF, redMultiplier, redOffset) << 16) |
               (ch((argb >> 8) & 0xFF, greenMultiplier, greenOffset) << 8) |
               ch(argb & 0xFF, blueMultiplier, blueOffset);
    }
    bool operator==(const ColorTransform&) const = default;
};

} // namespace native
