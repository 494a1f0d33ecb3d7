#include "app/view/drawer/top/BgLayer.h"

#include "app/model/ids/GfxId.h"
#include "app/view/drawer/shared/EdgeCurve.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"

#include <algorithm>
#include <string>

namespace app::top {

BgLayer::BgLayer(assets::TextureAssets& gfx, double width, double height, uint32_t lineColour,
                 uint32_t fillColour) {
    auto fill = edgeCurve(gfx, std::string(GfxId::DRAWER_LOWER_CURVE_FILL_01), fillColour);
    auto line = edgeCurve(gfx, std::string(GfxId::DRAWER_LOWER_CURVE_LINE_01), lineColour);
    addChild(fill);
    addChild(line);
    const gpu::Rectangle curve = fill->getBounds(this);
    // The block starts under the curve's solid half, so no gap shows between them, and reaches
    // the band's right edge.
    const double blockX = curve.width / 2;
    auto block =
        std::make_shared<gpu::Quad>(std::max(0.0, width - blockX), curve.height, fillColour);
    block->setX(blockX);
    addChildAt(block, 0);
    if (curve.height > 0) {
        setScaleY(height / curve.height);
    }
    flatten();
}

} // namespace app::top
