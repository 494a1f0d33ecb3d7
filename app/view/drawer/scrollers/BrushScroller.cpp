/*
 * Builds the list's items from the fixed brush table. Each entry's icon makes a plain and a glow
 * skin, and the item carries the entry's payload or, without one, the icon's own colour or id.
 */
#include "app/view/drawer/scrollers/BrushScroller.h"

#include "app/view/drawer/scrollers/ColouredBrush.h"

#include <memory>
#include <string>

namespace app {

namespace {

ItemPayload iconOf(const BrushScroller::Brush& brush) {
    if (const auto* colour = std::get_if<uint32_t>(&brush.icon)) {
        return *colour;
    }
    // ItemPayload holds an owning string, so the table's view is copied.
    return std::string(std::get<std::string_view>(brush.icon));
}

} // namespace

void BrushScroller::initialize() {
    ItemScroller::initialize();
    for (const Brush& brush : BRUSHES) {
        // The second entry shows 0xFF8AE9F9 but sends 0xFF67C6E4.
        createBrush(iconOf(brush),
                    brush.payload ? std::optional<ItemPayload>(*brush.payload) : std::nullopt);
    }
}

void BrushScroller::createBrush(const ItemPayload& colourOrId, std::optional<ItemPayload> payload) {
    addTool(std::make_shared<ColouredBrush>(gfx(), colourOrId),
            std::make_shared<ColouredBrush>(gfx(), colourOrId, true),
            payload ? std::move(*payload) : colourOrId);
}

} // namespace app
