#pragma once
// The brush list: seven brushes from a fixed table, which the list adds to itself when it first
// enters the display tree, so it is full without a mediator (the help screen's demo drawer).
// Most brushes carry the colour they paint with; the rainbow brush carries its fill's texture
// id, which its mediator sends on as the multi-colour brush.

#include "app/view/drawer/scrollers/ItemScroller.h"

#include "app/model/ids/GfxId.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace app {

class BrushScroller : public ItemScroller {
public:
    struct Brush {
        // The icon's fill: a colour, or the texture id of a fill image.
        std::variant<uint32_t, std::string_view> icon;
        // What a selection sends, when it is not the icon's own colour or id.
        std::optional<uint32_t> payload;
    };

    // In list order. The second brush shows a lighter blue than the one it paints.
    static constexpr std::array<Brush, 7> BRUSHES{{
        {0xFFF19157u, std::nullopt},
        {0xFF8AE9F9u, 0xFF67C6E4u},
        {GfxId::DRAWER_LOWER_TOOLS_BRUSH_FILL_RAINBOW, std::nullopt},
        {0xFFE32317u, std::nullopt},
        {0xFF7DB955u, std::nullopt},
        {0xFFF2A8C7u, std::nullopt},
        {0xFFFFF068u, std::nullopt},
    }};

    using ItemScroller::ItemScroller;

protected:
    void initialize() override;
    // An item of a ColouredBrush and its glow version, carrying `payload`, or `colourOrId`
    // without one.
    void createBrush(const ItemPayload& colourOrId,
                     std::optional<ItemPayload> payload = std::nullopt);
};

} // namespace app
