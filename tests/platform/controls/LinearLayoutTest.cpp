#include "platform/controls/LinearLayout.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace controls {
namespace {

struct Placed {
    double x, y;
};

// Lays out a 60-wide and a 100-wide item (40 and 20 high) in a 200 × 300 view and returns
// where each item's bounds begin. The second item's pivot is at its centre, which the layout
// must see through.
std::vector<Placed> place(const LinearLayout& layout, Size& content) {
    auto parent = std::make_shared<gpu::Sprite>();
    auto a = std::make_shared<gpu::Quad>(60, 40);
    auto b = std::make_shared<gpu::Quad>(100, 20);
    b->setPivot(50, 10);
    parent->addChild(a);
    parent->addChild(b);
    content = applyLayout(layout, parent->children(), {200, 300});
    std::vector<Placed> out;
    for (const auto& item : parent->children()) {
        const gpu::Rectangle r = item->getBounds(parent.get());
        out.push_back({r.x, r.y});
    }
    return out;
}

LinearLayout vertical(HorizontalAlign h, VerticalAlign v) {
    LinearLayout l = LinearLayout::vertical();
    l.gap = 30;
    l.padding = {50, 0, 50, 20}; // top, right, bottom, left
    l.horizontalAlign = h;
    l.verticalAlign = v;
    return l;
}

TEST(LinearLayout, StacksItemsWithGapPaddingAndAlignment) {
    struct Case {
        const char* name;
        LinearLayout layout;
        Placed a, b;
        Size content;
    };
    LinearLayout row = LinearLayout::horizontal();
    row.gap = 10;
    row.padding = {5, 0, 0, 8};
    row.verticalAlign = VerticalAlign::Bottom;
    const Case cases[] = {
        // Inner width 180 from x = 20; the run (50 + 40 + 30 + 20 + 50 = 190) fits in 300.
        {"left, top",
         vertical(HorizontalAlign::Left, VerticalAlign::Top),
         {20, 50},
         {20, 120},
         {120, 190}},
        {"centred across",
         vertical(HorizontalAlign::Center, VerticalAlign::Top),
         {80, 50},
         {60, 120},
         {120, 190}},
        {"right",
         vertical(HorizontalAlign::Right, VerticalAlign::Top),
         {140, 50},
         {100, 120},
         {120, 190}},
        // The whole run centred in the view: (300 - 190) / 2 = 55 lower.
        {"centred along",
         vertical(HorizontalAlign::Left, VerticalAlign::Middle),
         {20, 105},
         {20, 175},
         {120, 190}},
        // A row: 8 + 60 + 10 + 100 = 178 wide, items at the bottom of the 295 inner height.
        {"row at the bottom", row, {8, 260}, {78, 280}, {178, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Size content;
        const std::vector<Placed> placed = place(c.layout, content);
        EXPECT_DOUBLE_EQ(placed[0].x, c.a.x);
        EXPECT_DOUBLE_EQ(placed[0].y, c.a.y);
        EXPECT_DOUBLE_EQ(placed[1].x, c.b.x);
        EXPECT_DOUBLE_EQ(placed[1].y, c.b.y);
        EXPECT_EQ(content, c.content);
    }
}

TEST(LinearLayout, StartsALongRunAtThePaddingWhateverItsAlignment) {
    auto parent = std::make_shared<gpu::Sprite>();
    for (int i = 0; i < 4; ++i) {
        parent->addChild(std::make_shared<gpu::Quad>(10, 100));
    }
    LinearLayout l = vertical(HorizontalAlign::Left, VerticalAlign::Bottom);
    const Size content = applyLayout(l, parent->children(), {200, 300});
    EXPECT_DOUBLE_EQ(content.height, 50 + 400 + 90 + 50);
    EXPECT_DOUBLE_EQ(parent->getChildAt(0)->y(), 50);
    EXPECT_DOUBLE_EQ(parent->getChildAt(3)->y(), 50 + 3 * 130);
    EXPECT_EQ(measureLayout(l, parent->children()), content);
}

} // namespace
} // namespace controls
