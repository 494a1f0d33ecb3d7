#pragma once
// The GPU image that stands in for the native canvas while it is hidden, so that drawers and
// modals can be drawn over the picture. Its mediator places it where the canvas lies and hands
// it every new snapshot; it shows the snapshot scaled up to cover the canvas area.

#include "platform/gpu/Image.h"
#include "platform/gpu/Texture.h"
#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/navigation/StateView.h"

#include <memory>

namespace gpu {
class RenderDevice;
} // namespace gpu

namespace native {
class BitmapData;
} // namespace native

namespace app {

class CanvasReplacer : public navigation::StateView {
public:
    // Fully transparent until the first snapshot.
    static constexpr uint32_t PLACEHOLDER_ARGB = 0x00FF00FF;

    using Dependencies = inject::Deps<gpu::RenderDevice>;

    // The device outlives the replacer.
    explicit CanvasReplacer(gpu::RenderDevice& device);
    ~CanvasReplacer() override;

    // `scale`: the snapshots' scale; the image is drawn at its inverse. Once only.
    void init(const native::Rectangle& area, double scale);
    // A texture of the bitmap in place of the current one, which is released. A bitmap that
    // gives no texture is logged and the current picture kept.
    void update(const std::shared_ptr<native::BitmapData>& bitmap);

    // Null before init.
    const std::shared_ptr<gpu::Image>& image() const { return _image; }

private:
    gpu::RenderDevice& _device;
    gpu::TexturePtr _texture;
    std::shared_ptr<gpu::Image> _image;
};

} // namespace app
