#include "app/view/background/Background.h"

#include "platform/gpu/RenderDevice.h"

namespace app {

namespace {

// A solid texture is kept as its one colour, so it is made again after a lost renderer.
constexpr int TEXTURE_SIDE = 2;
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

} // namespace

void Background::init(double stageWidth, double stageHeight) {
    if (_image != nullptr) {
        return;
    }
    gpu::TexturePtr texture =
        _device.createSolidTexture(TEXTURE_SIDE, TEXTURE_SIDE, OPAQUE_WHITE).valueOr(nullptr);
    _image = std::make_shared<gpu::Image>(gpu::SubTexture(texture));
    _image->setWidth(stageWidth);
    _image->setHeight(stageHeight);
    addChild(_image);
}

} // namespace app
