#pragma once
// The wavy curve along the left edge of a drawer's band. The curve art may be drawn lying (the
// wave along the top of a wide strip) or standing (the wave down the left of a tall one); either
// way the image comes back standing, its wave facing left, with its top-left corner at the
// origin of its parent, so a band can stack it and stretch it down to its height.

#include <cstdint>
#include <memory>
#include <string>

namespace assets {
class TextureAssets;
}
namespace gpu {
class Image;
}

namespace app {

// `rgb` multiplies the image's colours.
std::shared_ptr<gpu::Image> edgeCurve(assets::TextureAssets& gfx, const std::string& id,
                                      uint32_t rgb);

} // namespace app
