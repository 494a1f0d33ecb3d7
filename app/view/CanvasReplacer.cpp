/*
 * Keeps one image on screen and swaps the texture behind it. `init` makes both from a placeholder,
 * and `update` does nothing until that image exists. The current texture is owned here and
 * released when it is replaced or the view dies.
 */
#include "app/view/CanvasReplacer.h"

#include "framework/basis/Log.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/native/BitmapData.h"

#include <algorithm>

namespace app {

CanvasReplacer::CanvasReplacer(gpu::RenderDevice& device) : _device(device) {}

CanvasReplacer::~CanvasReplacer() {
    if (_texture) {
        _texture->release();
    }
}

void CanvasReplacer::init(const native::Rectangle& area, double scale) {
    // Written as a negation so that a NaN scale is turned away along with zero and negative ones.
    if (_image || !(scale > 0)) {
        return;
    }
    // A texture needs at least one texel a side, whatever the area.
    const int width = std::max(1, int(area.width * scale));
    const int height = std::max(1, int(area.height * scale));
    _texture = _device.createSolidTexture(width, height, PLACEHOLDER_ARGB).valueOr(nullptr);
    _image = std::make_shared<gpu::Image>(gpu::SubTexture(_texture));
    // At scale 0.5 an area 800 wide gets 400 texels, drawn at 2 to cover 800 again.
    _image->setScale(1 / scale);
    addChild(_image);
}

void CanvasReplacer::update(const std::shared_ptr<native::BitmapData>& bitmap) {
    if (!_image || !bitmap) {
        return;
    }
    // Made before the old texture is let go, so a failure leaves the picture as it was.
    gpu::TextureResult fresh = _device.createTexture(*bitmap);
    if (!fresh.isOk()) {
        framework::log().warn("Canvas replacer kept its picture: " + fresh.error().message());
        return;
    }
    if (_texture) {
        _texture->release();
    }
    _texture = std::move(fresh).value();
    _image->setTexture(gpu::SubTexture(_texture));
    _image->readjustSize();
}

} // namespace app
