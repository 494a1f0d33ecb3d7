/*
 * Works out the region and untrimmed frame size in texels once, at construction, and converts the
 * frame to stage units on request through the page's scale.
 */
#include "platform/gpu/SubTexture.h"

namespace gpu {

SubTexture::SubTexture(TexturePtr page) : _page(std::move(page)) {
    if (_page != nullptr) {
        _region = {0, 0, _page->width(), _page->height()};
        _frameWidth = _page->width();
        _frameHeight = _page->height();
    }
}

SubTexture::SubTexture(TexturePtr page, IntRect region, int offsetX, int offsetY, int frameWidth,
                       int frameHeight)
    : _page(std::move(page)), _offsetX(offsetX), _offsetY(offsetY) {
    if (_page != nullptr) {
        // Clipping comes before the frame default: a region 100 wide at x = 200 of a 256-texel
        // page keeps 56, which becomes the frame width when none is given.
        _region = region.intersection({0, 0, _page->width(), _page->height()});
    }
    _frameWidth = frameWidth > 0 ? frameWidth : _region.width;
    _frameHeight = frameHeight > 0 ? frameHeight : _region.height;
}

double SubTexture::width() const {
    return _page == nullptr ? 0.0 : _frameWidth / _page->scale();
}
double SubTexture::height() const {
    return _page == nullptr ? 0.0 : _frameHeight / _page->scale();
}

} // namespace gpu
