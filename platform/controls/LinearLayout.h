#pragma once
// How a scroll container places its items: one after another along an axis, with a gap between
// them and padding inside the view. Across the axis each item is aligned within the view less
// the padding; along the axis the whole run is aligned within the view when it is shorter than
// the view (a longer run starts at the padding and scrolls).
//
// `applyLayout` moves the items (by the top-left corner of their bounds, so pivots do not
// matter) and returns the content's size; `measureLayout` gives the same size without moving
// anything, for queries such as the greatest scroll position.

#include "platform/gpu/DisplayObject.h"

#include <cstdint>
#include <span>

namespace controls {

enum class Orientation : uint8_t { Vertical, Horizontal };
enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct LinearLayout {
    Orientation orientation = Orientation::Vertical;
    double gap = 0;
    Padding padding;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;

    static LinearLayout vertical() { return {}; }
    static LinearLayout horizontal() {
        LinearLayout layout;
        layout.orientation = Orientation::Horizontal;
        return layout;
    }
};

// The items must be children of one container; sizes are measured in its coordinates.
Size measureLayout(const LinearLayout& layout, std::span<const gpu::DisplayObjectPtr> items);
Size applyLayout(const LinearLayout& layout, std::span<const gpu::DisplayObjectPtr> items,
                 Size view);

} // namespace controls
