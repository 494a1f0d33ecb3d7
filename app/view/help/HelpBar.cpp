/*
 * Stacks a one-colour block and an edge image stretched to the same width.
 */
#include "app/view/help/HelpBar.h"

#include "app/model/ids/GfxId.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"

#include <string>

namespace app {

HelpBar::HelpBar(assets::TextureAssets& gfx, double width, double height) {
    addChild(std::make_shared<gpu::Quad>(width, height, COLOUR));
    auto edge = gfx.image(std::string(GfxId::HELP_BAR_BOTTOM));
    edge->setWidth(width);
    // At a height of 100 the edge starts at y 98.
    edge->setY(height - EDGE_OVERLAP);
    addChild(edge);
}

} // namespace app
