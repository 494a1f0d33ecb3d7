/*
 * Keeps texture, size and tint as separate state, calls markContentChanged only when one of them
 * really differs, and at paint time scales the texture's frame to the stored size.
 */
#include "platform/gpu/Image.h"

#include "platform/gpu/Painter.h"

namespace gpu {

Image::Image(SubTexture texture) : _texture(std::move(texture)) {
    readjustSize();
}

void Image::setTexture(SubTexture texture) {
    if (texture == _texture) {
        return;
    }
    _texture = std::move(texture);
    markContentChanged();
}

void Image::readjustSize() {
    if (_frameWidth == _texture.width() && _frameHeight == _texture.height()) {
        return;
    }
    _frameWidth = _texture.width();
    _frameHeight = _texture.height();
    markContentChanged();
}

void Image::setColor(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    if (_color != rgb) {
        _color = rgb;
        markContentChanged();
    }
}

void Image::paintContent(Painter& painter, const Matrix& toTarget, double alpha) const {
    // Also keeps a zero frame size out of the divisions below.
    if (_texture.isNull() || _texture.frameWidth() <= 0 || _texture.frameHeight() <= 0) {
        return;
    }
    // The frame's texels stretched over the image's size; the kept region sits at its offset.
    const double ux = _frameWidth / _texture.frameWidth();
    const double uy = _frameHeight / _texture.frameHeight();
    const IntRect& region = _texture.region();
    // With a frame 50 wide shown at size 100, ux is 2: a region 40 wide at offset 5 becomes a quad
    // 80 wide at x = 10.
    const Rectangle quad{_texture.offsetX() * ux, _texture.offsetY() * uy, region.width * ux,
                         region.height * uy};
    painter.drawTexture(_texture.page(), region, quad, toTarget, _color, alpha);
}

} // namespace gpu
