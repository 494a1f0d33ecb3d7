/*
 * Builds the two looks of a scroll button from the same parts, differing only in colours, and
 * hands them to the cross-fading base class, which does the rest.
 */
#include "app/view/drawer/lower/ArrowBtn.h"

#include "app/model/ids/GfxId.h"
#include "app/view/drawer/shared/ArrowSkin.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"

#include <string>

namespace app::lower {

ArrowBtn::ArrowBtn(gestures::GestureManager& gestures, tween::Tweens& tweens,
                   assets::TextureAssets& gfx, uint32_t lineColour1, uint32_t fillColour1,
                   uint32_t lineColour2, uint32_t fillColour2, double shadowOffset)
    : components::CrossFaderButton(gestures, tweens,
                                   createFrame(gfx, lineColour1, fillColour1, shadowOffset),
                                   createFrame(gfx, lineColour2, fillColour2, shadowOffset)),
      _shadowOffset(shadowOffset) {}

// Static because it supplies the base class's constructor arguments, when there is no built button
// to call a member on.
gpu::DisplayObjectPtr ArrowBtn::createFrame(assets::TextureAssets& gfx, uint32_t lineColour,
                                            uint32_t fillColour, double shadowOffset) {
    auto frame = std::make_shared<gpu::Sprite>();
    frame->addChild(std::make_shared<gpu::Quad>(FRAME_WIDTH, FRAME_HEIGHT, fillColour));
    auto border = gfx.image(std::string(GfxId::DRAWER_LOWER_BTN_UP_BORDER));
    border->setColor(lineColour);
    border->setWidth(FRAME_WIDTH);
    border->setHeight(BORDER_HEIGHT);
    // The border's top is at 130 - 16 = 114, so it ends flush with the block's lower edge.
    border->setY(FRAME_HEIGHT - BORDER_HEIGHT);
    frame->addChild(border);
    auto arrow = std::make_shared<ArrowSkin>(gfx, lineColour, fillColour, shadowOffset);
    arrow->setPosition(FRAME_WIDTH / 2, FRAME_HEIGHT / 2);
    frame->addChild(arrow);
    // Flattened last, once the block, border and arrow are all in place.
    frame->flatten();
    return frame;
}

} // namespace app::lower
