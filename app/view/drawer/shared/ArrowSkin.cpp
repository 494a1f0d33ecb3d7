/*
 * Layers three centred images of the arrow and tints the fill and outline; the shadow keeps its
 * art's colours.
 */
#include "app/view/drawer/shared/ArrowSkin.h"

#include "app/model/ids/GfxId.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gpu/Image.h"

#include <string>

namespace app {

ArrowSkin::ArrowSkin(assets::TextureAssets& gfx, uint32_t lineColour, uint32_t fillColour,
                     double shadowOffset) {
    auto shadow = gfx.imageAlign(std::string(GfxId::DRAWER_GEN_BTN_ARROW0003));
    // A half turn maps an offset of (-5, -5) to (5, 5) on screen.
    shadow->setPosition(shadowOffset, shadowOffset);
    auto fill = gfx.imageAlign(std::string(GfxId::DRAWER_GEN_BTN_ARROW0002));
    fill->setColor(fillColour);
    auto outline = gfx.imageAlign(std::string(GfxId::DRAWER_GEN_BTN_ARROW0001));
    outline->setColor(lineColour);
    // Later children draw above earlier ones, so the shadow goes in first.
    addChild(shadow);
    addChild(fill);
    addChild(outline);
    flatten();
}

} // namespace app
