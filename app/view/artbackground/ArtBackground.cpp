/*
 * Turns a picture of any size into an opaque bitmap of the area's size and shows it through one
 * texture and one image. `init` must come first, because `setImage` takes the bitmap's size from
 * the area; it then draws the bitmap and leaves the texture to `showBitmap`. Bitmap and texture
 * are owned here and given up explicitly when replaced or cleared.
 */
#include "app/view/artbackground/ArtBackground.h"

#include "framework/basis/Log.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"

#include <algorithm>
#include <string>

namespace app {

ArtBackground::ArtBackground(gpu::RenderDevice& device) : _device(device) {}

ArtBackground::~ArtBackground() {
    if (_texture != nullptr) {
        _texture->release();
    }
}

void ArtBackground::init(const native::Rectangle& area) {
    _area = area;
}

// The larger of the two ratios wins, so neither side falls short. A 200 x 100 image over a 400 x
// 300 area at the origin has ratios 2 and 3: at 3 it becomes 600 x 300 and starts at x = -100,
// losing 100 on each side. Both image sides must be above zero.
native::Rectangle ArtBackground::coveringRect(const native::Rectangle& area, double imageWidth,
                                              double imageHeight) {
    const double scale = std::max(area.width / imageWidth, area.height / imageHeight);
    const double width = imageWidth * scale;
    const double height = imageHeight * scale;
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

void ArtBackground::setImage(const native::Bitmap& image) {
    const std::shared_ptr<native::BitmapData>& pixels = image.bitmapData();
    // Fractions are cut off, so an area less than one pixel wide or high counts as empty below.
    const int width = static_cast<int>(_area.width);
    const int height = static_cast<int>(_area.height);
    if (pixels == nullptr || pixels->isDisposed() || pixels->width() <= 0 ||
        pixels->height() <= 0 || width <= 0 || height <= 0) {
        framework::log().warn("The background picture has no pixels to show; showing none");
        clear();
        return;
    }
    const native::Rectangle fitted = coveringRect(_area, pixels->width(), pixels->height());
    // A pointer taken earlier from `bitmapData` refers to a disposed bitmap from here on, so fetch
    // it anew after each change.
    if (_bitmap != nullptr) {
        _bitmap->dispose();
    }
    // Starts out white, so the transparent parts of a picture come out white.
    _bitmap = native::BitmapData::create(width, height, false, 0xFFFFFFFF);
    // One factor serves both axes, because `coveringRect` keeps the picture's proportions.
    const double scale = fitted.width / pixels->width();
    const native::Matrix placing{scale, 0, 0, scale, fitted.x, fitted.y};
    const native::Bitmap source(pixels, native::PixelSnapping::Never, true);
    _bitmap->draw(source, &placing, nullptr, &fitted, true);
    showBitmap();
}

void ArtBackground::showBitmap() {
    gpu::TextureResult made = _device.createTextureKeeping(_bitmap);
    if (!made.isOk()) {
        framework::log().warn("Cannot show the background picture: " + made.error().message());
        return;
    }
    gpu::TexturePtr texture = std::move(made.value());
    if (_image == nullptr) {
        _image = std::make_shared<gpu::Image>(gpu::SubTexture(texture));
        addChild(_image);
    } else {
        _image->setTexture(gpu::SubTexture(texture));
        _image->readjustSize();
    }
    // Released only now that the image shows the new texture.
    if (_texture != nullptr) {
        _texture->release();
    }
    _texture = std::move(texture);
}

void ArtBackground::clear() {
    // The image goes before the texture it shows. With it reset, the next `showBitmap` builds and
    // adds a new one; the area is kept, so no second `init` is needed.
    if (_image != nullptr) {
        _image->removeFromParent();
        _image.reset();
    }
    if (_texture != nullptr) {
        _texture->release();
        _texture.reset();
    }
    if (_bitmap != nullptr) {
        _bitmap->dispose();
        _bitmap.reset();
    }
}

} // namespace app
