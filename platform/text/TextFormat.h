#pragma once
// How a text is set: what the views hand to the text engine with each text, and what a
// TextField keeps. Sizes are pixels in the caller's units (the stage's), one em a size.

#include <cstdint>
#include <optional>
#include <string>

namespace text {

enum class Align : uint8_t { Left, Center, Right };

struct TextFormat {
    std::string family = "mossa"; // an app family name (FontFamilies.h) or a real family
    double size = 12;             // pixels, kept within MIN_FONT_SIZE..MAX_FONT_SIZE
    uint32_t color = 0x000000;    // RGB; a top byte is ignored
    Align align = Align::Left;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextFormat&) const = default;
};

// The properties of a format that a change names, each with its new value; the others stay as
// they are. The screens restyle a label this way (LayoutUtil::updateTextformat).
struct TextFormatChange {
    std::optional<std::string> family = {};
    std::optional<double> size = {};
    std::optional<uint32_t> color = {};
    std::optional<Align> align = {};
    std::optional<bool> bold = {};
    std::optional<bool> italic = {};

    // `format` with the named properties set.
    TextFormat appliedTo(TextFormat format) const {
        format.family = family.value_or(format.family);
        format.size = size.value_or(format.size);
        format.color = color.value_or(format.color);
        format.align = align.value_or(format.align);
        format.bold = bold.value_or(format.bold);
        format.italic = italic.value_or(format.italic);
        return format;
    }
    bool operator==(const TextFormatChange&) const = default;
};

// The widest or tallest box a text is given; larger sizes are cut to it.
inline constexpr double MAX_BOX_SIDE = 1e6;

// Where a text is laid out: a box of a width, or as wide as the text.
struct TextBox {
    double width = 0;      // the box width; 0 (or less): as wide as the text
    bool wordWrap = false; // lines break at the box width (only with a width)
    bool operator==(const TextBox&) const = default;
};

} // namespace text
