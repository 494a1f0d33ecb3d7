#pragma once
// The white ground under every screen, on the GPU layer: the view of the state "/bg/", so it
// shows under every state below it and stays while the app moves between them. Its mediator
// calls `init` once at boot with the GPU stage's size.

#include "platform/gpu/Image.h"
#include "platform/inject/Dependencies.h"
#include "platform/navigation/StateView.h"

#include <memory>

namespace gpu {
class RenderDevice;
}

namespace app {

class Background : public navigation::StateView {
public:
    using Dependencies = inject::Deps<gpu::RenderDevice>;

    // The device outlives the view.
    explicit Background(gpu::RenderDevice& device) : _device(device) {}

    // Adds one white image over the stage, from the view's origin (the stage's top-left
    // corner). A second call does nothing.
    void init(double stageWidth, double stageHeight);

    const std::shared_ptr<gpu::Image>& image() const { return _image; }

private:
    gpu::RenderDevice& _device;
    std::shared_ptr<gpu::Image> _image;
};

} // namespace app
