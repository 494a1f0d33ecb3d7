/*
 * Places a handle image and a larger transparent pad on one common centre outside the drawer's
 * left edge.
 */
#include "app/view/drawer/lower/Handles.h"

#include "app/model/ids/GfxId.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"

#include <string>

namespace app::lower {

Handles::Handles(assets::TextureAssets& gfx, double width, double height) {
    // The origin is the right edge, so left is negative: a width of 360 gives -(360 + 13) = -373,
    // and the pad reaches 95 units to each side of that.
    const double centreX = -(width + OUTSET);
    const double centreY = height / 2;
    auto pad = std::make_shared<gpu::Quad>(PAD_WIDTH, PAD_HEIGHT);
    pad->setPivot(PAD_WIDTH / 2, PAD_HEIGHT / 2);
    pad->setPosition(centreX, centreY);
    pad->setAlpha(0);
    auto handle = gfx.imageAlign(std::string(GfxId::DRAWER_LOWER_HANDLE));
    // The tab stands along the drawer's edge, whichever way its art lies.
    if (handle->width() > handle->height()) {
        handle->setRotation(90);
    }
    handle->setPosition(centreX, centreY);
    addChild(pad);
    addChild(handle);
    flatten();
}

} // namespace app::lower
