/*
 * Lays out two curves and a block side by side at the curve art's own height, then stretches the
 * whole layer to the height asked for and flattens it.
 */
#include "app/view/drawer/lower/BgLayer.h"

#include "app/model/ids/GfxId.h"
#include "app/view/drawer/shared/EdgeCurve.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"

#include <algorithm>
#include <string>

namespace app::lower {

namespace {

constexpr double OVERLAP = 10;

} // namespace

BgLayer::BgLayer(assets::TextureAssets& gfx, double width, double height, uint32_t lineColour,
                 uint32_t fillColour1, uint32_t fillColour2) {
    const std::string lineId(GfxId::DRAWER_LOWER_CURVE_LINE_01);
    auto outerFill = edgeCurve(gfx, std::string(GfxId::DRAWER_LOWER_CURVE_FILL_01), fillColour1);
    auto innerFill = edgeCurve(gfx, std::string(GfxId::DRAWER_LOWER_CURVE_FILL_02), fillColour2);
    auto outerLine = edgeCurve(gfx, lineId, lineColour);
    auto innerLine = edgeCurve(gfx, lineId, lineColour);
    addChild(outerFill);
    addChild(innerFill);
    addChild(outerLine);
    addChild(innerLine);
    // The inner curve's wave lies over the outer one's solid half, so no gap shows between
    // them; the block starts under the inner curve's solid half.
    const gpu::Rectangle curve = innerFill->getBounds(this);
    // Half a curve is the step: for art 40 wide the inner curve moves to 20 and the block starts
    // at 40. With a width of 360 the block is 360 + 10 - 40 = 330 wide and ends at 370.
    const double innerX = curve.width / 2;
    innerFill->setX(innerFill->x() + innerX);
    innerLine->setX(innerLine->x() + innerX);
    const double blockX = innerX + curve.width / 2;
    auto block = std::make_shared<gpu::Quad>(std::max(0.0, width + OVERLAP - blockX), curve.height,
                                             fillColour2);
    block->setX(blockX);
    // Index 0 puts the block behind the curves, so their edges stay on top.
    addChildAt(block, 0);
    // Art without height would make this a division by zero.
    if (curve.height > 0) {
        setScaleY(height / curve.height);
    }
    flatten();
}

} // namespace app::lower
