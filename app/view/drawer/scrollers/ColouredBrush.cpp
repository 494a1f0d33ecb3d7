/*
 * Stacks the brush shape and its fill, both anchored at the middle of their left edges, then
 * scales and flattens the pair. Only the shape differs between the normal and glow versions.
 */
#include "app/view/drawer/scrollers/ColouredBrush.h"

#include "app/model/ids/GfxId.h"
#include "framework/assets/TextureAssets.h"

#include <string>

namespace app {

ColouredBrush::ColouredBrush(assets::TextureAssets& gfx, const ItemPayload& colourOrId, bool glow) {
    const std::string shapeId(glow ? GfxId::DRAWER_LOWER_TOOLS_BRUSH_SHAPE0002
                                   : GfxId::DRAWER_LOWER_TOOLS_BRUSH_SHAPE0001);
    addChild(gfx.imageAlign(shapeId, "left", "center"));
    std::shared_ptr<gpu::Image> fill;
    if (const auto* id = std::get_if<std::string>(&colourOrId)) {
        fill = gfx.imageAlign(*id, "left", "center");
    } else {
        fill = gfx.imageAlign(std::string(GfxId::DRAWER_LOWER_TOOLS_BRUSH_FILL_FILL), "left",
                              "center");
        fill->setColor(std::get<uint32_t>(colourOrId));
    }
    // Negative y is up. The offset is scaled with the sprite, so 10 becomes 11 units in the
    // parent.
    fill->setPosition(FILL_OFFSET, -FILL_OFFSET);
    addChild(fill);
    setScale(SCALE);
    flatten();
}

} // namespace app
