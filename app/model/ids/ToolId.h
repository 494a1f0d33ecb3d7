#pragma once
// The tool ids. The tools model selects and reports tools by them, the drawers map them to their
// categories and items, and they are also the labels of the tool-selection analytics events.
// Each value is its constant's name, but for IMAGE_STAMP, whose value has a blank.

#include <string_view>

namespace app {

class ToolId {
public:
    ToolId() = delete;

    static constexpr std::string_view BRUSH = "BRUSH";
    static constexpr std::string_view MULTI_COLOUR_BRUSH = "MULTI_COLOUR_BRUSH";
    static constexpr std::string_view PENCIL = "PENCIL";
    static constexpr std::string_view RIBBON = "RIBBON";
    static constexpr std::string_view BUCKET = "BUCKET";
    static constexpr std::string_view ERASER = "ERASER";
    static constexpr std::string_view MOVE = "MOVE";
    static constexpr std::string_view ANIMATED_STICKER = "ANIMATED_STICKER";
    static constexpr std::string_view MUDDY_PUDDLE = "MUDDY_PUDDLE";
    static constexpr std::string_view BUBBLE_BLOWER = "BUBBLE_BLOWER";
    static constexpr std::string_view WAND = "WAND";
    static constexpr std::string_view SPACE_HOPPER = "SPACE_HOPPER";
    static constexpr std::string_view TRUMPET = "TRUMPET";
    static constexpr std::string_view IMAGE_STAMP = "IMAGE STAMP";
};

} // namespace app
