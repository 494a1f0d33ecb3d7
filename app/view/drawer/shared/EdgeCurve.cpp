#include "app/view/drawer/shared/EdgeCurve.h"

#include "framework/assets/TextureAssets.h"
#include "platform/gpu/Image.h"

namespace app {

std::shared_ptr<gpu::Image> edgeCurve(assets::TextureAssets& gfx, const std::string& id,
                                      uint32_t rgb) {
    auto image = gfx.image(id);
    image->setColor(rgb);
    const gpu::Rectangle size = image->localBounds();
    if (size.width > size.height) {
        // A quarter turn anticlockwise takes the wave from the top to the left; the art's right
        // end comes to the top.
        image->setPivot(size.width, 0);
        image->setRotation(-90);
    }
    return image;
}

} // namespace app
