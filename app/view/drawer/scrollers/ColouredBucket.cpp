/*
 * Stacks three centred images, so none needs a position: the tin, its outline and the paint on
 * top. Only the tin's image depends on the glow flag.
 */
#include "app/view/drawer/scrollers/ColouredBucket.h"

#include "app/model/ids/GfxId.h"
#include "framework/assets/TextureAssets.h"

#include <string>

namespace app {

ColouredBucket::ColouredBucket(assets::TextureAssets& gfx, uint32_t lineColour,
                               const ItemPayload& fillColourOrId, bool glow) {
    addChild(gfx.imageAlign(std::string(glow ? GfxId::DRAWER_LOWER_TOOLS_BUCKET0002
                                             : GfxId::DRAWER_LOWER_TOOLS_BUCKET0001)));
    auto outline = gfx.imageAlign(std::string(GfxId::DRAWER_LOWER_TOOLS_BUCKET0003));
    outline->setColor(lineColour);
    addChild(outline);
    // An image of its own keeps its colours; only the plain paint is tinted.
    if (const auto* id = std::get_if<std::string>(&fillColourOrId)) {
        addChild(gfx.imageAlign(*id));
    } else {
        auto paint = gfx.imageAlign(std::string(GfxId::DRAWER_LOWER_TOOLS_BUCKET0004));
        paint->setColor(std::get<uint32_t>(fillColourOrId));
        addChild(paint);
    }
    // Flattened last, once all three layers are in place.
    flatten();
}

} // namespace app
