#include "platform/controls/LinearLayout.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

gpu::Rectangle boundsInParent(const gpu::DisplayObject& item) {
    return item.transformationMatrix().transformBounds(item.localBounds());
}

// Where an extent starts inside `space` (beginning at `start`) for an alignment 0, 0.5 or 1.
double aligned(double start, double space, double extent, double fraction) {
    return start + (space - extent) * fraction;
}

double fractionOf(HorizontalAlign a) {
    return a == HorizontalAlign::Left ? 0.0 : a == HorizontalAlign::Center ? 0.5 : 1.0;
}

double fractionOf(VerticalAlign a) {
    return a == VerticalAlign::Top ? 0.0 : a == VerticalAlign::Middle ? 0.5 : 1.0;
}

// Moves an item so that its bounds `b` start at (left, top). The layout runs every frame, so a
// move below rounding noise is left out: it would only mark the tree changed.
void moveBoundsTo(gpu::DisplayObject& item, const gpu::Rectangle& b, double left, double top) {
    constexpr double TOLERANCE = 1e-9;
    if (std::abs(b.x - left) > TOLERANCE) {
        item.setX(item.x() + left - b.x);
    }
    if (std::abs(b.y - top) > TOLERANCE) {
        item.setY(item.y() + top - b.y);
    }
}

} // namespace

Size measureLayout(const LinearLayout& layout, std::span<const gpu::DisplayObjectPtr> items) {
    const bool isVertical = layout.orientation == Orientation::Vertical;
    const Padding& p = layout.padding;
    double along = 0;
    double across = 0;
    for (const gpu::DisplayObjectPtr& item : items) {
        const gpu::Rectangle b = boundsInParent(*item);
        along += isVertical ? b.height : b.width;
        across = std::max(across, isVertical ? b.width : b.height);
    }
    if (!items.empty()) {
        along += layout.gap * double(items.size() - 1);
    }
    if (isVertical) {
        return {p.left + across + p.right, p.top + along + p.bottom};
    }
    return {p.left + along + p.right, p.top + across + p.bottom};
}

Size applyLayout(const LinearLayout& layout, std::span<const gpu::DisplayObjectPtr> items,
                 Size view) {
    const Size content = measureLayout(layout, items);
    const bool isVertical = layout.orientation == Orientation::Vertical;
    const Padding& p = layout.padding;
    const double innerWidth = view.width - p.left - p.right;
    const double innerHeight = view.height - p.top - p.bottom;
    // A run shorter than the view is aligned as a whole; a longer one starts at the padding.
    double cursor = isVertical ? p.top : p.left;
    if (isVertical && content.height < view.height) {
        cursor += (view.height - content.height) * fractionOf(layout.verticalAlign);
    } else if (!isVertical && content.width < view.width) {
        cursor += (view.width - content.width) * fractionOf(layout.horizontalAlign);
    }
    for (const gpu::DisplayObjectPtr& item : items) {
        const gpu::Rectangle b = boundsInParent(*item);
        double left = cursor;
        double top = cursor;
        if (isVertical) {
            left = aligned(p.left, innerWidth, b.width, fractionOf(layout.horizontalAlign));
            cursor += b.height + layout.gap;
        } else {
            top = aligned(p.top, innerHeight, b.height, fractionOf(layout.verticalAlign));
            cursor += b.width + layout.gap;
        }
        moveBoundsTo(*item, b, left, top);
    }
    return content;
}

} // namespace controls
