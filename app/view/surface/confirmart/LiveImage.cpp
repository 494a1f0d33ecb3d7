/*
 * Loads a picture from a URL and redraws it, scaled, into a bitmap of the size asked for. Asking
 * for another URL replaces a load still under way, while repeating the current one does nothing.
 * Success puts up the new bitmap and dispatches onLoaded; failure leaves the old picture and
 * dispatches nothing. The drawn bitmap belongs to this object, which disposes it when it is
 * replaced or at the end.
 */
#include "app/view/surface/confirmart/LiveImage.h"

#include "platform/image/ImageLoader.h"
#include "platform/native/Bitmap.h"

#include <algorithm>

namespace app {

native::Rectangle fitRectangle(double width, double height, const native::Rectangle& box,
                               const std::string& scaleMode) {
    // Stays 1, merely centring the picture, for an empty size or any other mode.
    double scale = 1;
    if (width > 0 && height > 0) {
        const double sx = box.width / width;
        const double sy = box.height / height;
        if (scaleMode == LiveImage::SHOW_ALL) {
            // For 400x200 in a 100x100 box the ratios are 0.25 and 0.5: SHOW_ALL gives 100x50 at
            // (0, 25), NO_BORDER 200x100 at (-50, 0).
            scale = std::min(sx, sy);
        } else if (scaleMode == LiveImage::NO_BORDER) {
            scale = std::max(sx, sy);
        }
    }
    const double w = width * scale;
    const double h = height * scale;
    return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

LiveImage::LiveImage(signals::Signal<>& frames, int width, int height, std::string scaleMode)
    : _frames(frames), _width(width), _height(height), _scaleMode(std::move(scaleMode)),
      _view(std::make_shared<native::Bitmap>(nullptr, native::PixelSnapping::Auto, true)) {
    addChild(_view);
}

LiveImage::~LiveImage() {
    dropLoader();
    if (_bitmapData) {
        _bitmapData->dispose();
    }
}

void LiveImage::setData(const std::string& url) {
    if (url == _url) {
        return;
    }
    // Whatever the abandoned load brings is no longer wanted: its loader goes with its reports.
    dropLoader();
    _url = url;
    _loader = std::make_unique<image::ImageLoader>(image::ImageRequest{url, {{"SMOOTHING", true}}},
                                                   _frames);
    _loader->onComplete().add(this, &LiveImage::loader_complete_handler);
    _loader->onError().add({this, 0}, [this](const platform::Error&) { loader_error_handler(); });
    _loader->load();
}

// Counts from the next finished load; the picture on show is not redrawn.
void LiveImage::setSize(int width, int height) {
    _width = width;
    _height = height;
}

void LiveImage::loader_complete_handler(std::shared_ptr<native::Bitmap> image) {
    const std::shared_ptr<native::BitmapData> source = image ? image->bitmapData() : nullptr;
    if (source == nullptr) {
        loader_error_handler();
        return;
    }
    const native::Rectangle fitted = fitRectangle(
        source->width(), source->height(), {0, 0, double(_width), double(_height)}, _scaleMode);
    // At least 1x1, even for a zero size; it starts transparent, so the margins of SHOW_ALL stay
    // clear.
    auto bitmap = native::BitmapData::create(std::max(1, _width), std::max(1, _height), true, 0);
    const native::Matrix matrix{fitted.width / source->width(),   0,        0,
                                fitted.height / source->height(), fitted.x, fitted.y};
    const auto drawn = std::make_shared<native::Bitmap>(source, native::PixelSnapping::Never, true);
    bitmap->draw(*drawn, &matrix, nullptr, &fitted, true);
    // The view takes the new bitmap before the old one is disposed, so it is not left showing
    // freed pixels.
    _view->setBitmapData(bitmap);
    if (_bitmapData) {
        _bitmapData->dispose();
    }
    _bitmapData = std::move(bitmap);
    dropLoader();
    // Dispatched last, with the loader gone, so a listener may ask for another URL within the
    // call.
    onLoaded.dispatch();
}

// Forgetting the URL lets the same art load again on the next ask.
void LiveImage::loader_error_handler() {
    _url.clear();
    dropLoader();
}

void LiveImage::dropLoader() {
    if (_loader) {
        _loader->destroy();
        _loader.reset();
    }
}

} // namespace app
