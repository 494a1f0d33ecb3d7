/*
 * Runs a load as a one-shot listener on the frame signal: schedule registers it, and the handler
 * decodes the file, then either registers itself again for a retry or sends one report. _isPending
 * says whether a listener is registered, which keeps load from adding a second and tells cancel
 * whether there is one to remove.
 */
#include "platform/image/ImageLoader.h"

#include "platform/native/DisplayObject.h"

#include <exception>
#include <optional>

namespace image {

ImageLoader::ImageLoader(ImageRequest request, signals::Signal<>& frames, std::string id)
    : _request(std::move(request)), _frames(frames), _id(std::move(id)) {}

ImageLoader::~ImageLoader() {
    // The scheduled listener captures `this`, so it must not stay registered after the loader is
    // gone.
    cancel();
}

const ParamValue* ImageLoader::param(std::string_view name) const {
    const auto it = _request.params.find(name);
    return it == _request.params.end() ? nullptr : &it->second;
}

void ImageLoader::load() {
    if (_isDestroyed || _isPending) {
        return;
    }
    _attempts = 0;
    schedule();
}

void ImageLoader::destroy() {
    if (_isDestroyed) {
        return;
    }
    _isDestroyed = true;
    cancel();
    _reports->onComplete.removeAll();
    _reports->onError.removeAll();
    if (_content != nullptr && _content->bitmapData() != nullptr) {
        // Disposes the shared pixel data itself, so others still holding the bitmap lose its
        // pixels as well.
        _content->bitmapData()->dispose();
    }
    _content.reset();
}

void ImageLoader::schedule() {
    _isPending = true;
    _frames.addOnce(signals::ListenerKey(this, 0), [this] { frames_enterFrame_handler(); });
}

void ImageLoader::cancel() {
    if (_isPending) {
        _frames.remove(signals::ListenerKey(this, 0));
        _isPending = false;
    }
}

void ImageLoader::frames_enterFrame_handler() {
    _isPending = false;
    std::optional<platform::Error> failure;
    try {
        DecodeResult decoded = decodeImageFile(_request.path, _maxPixels);
        // With _maxRetries at 2, the first and second unreadable frames schedule another and the
        // third reports the error.
        if (!decoded.isOk() && decoded.error().code<ImageError>() == ImageError::Unreadable &&
            _attempts < _maxRetries) {
            ++_attempts;
            schedule();
            return;
        }
        const platform::Status taken =
            decoded.isOk() ? takeContent(std::make_shared<native::Bitmap>(decoded.value()))
                           : platform::Status(decoded.error());
        if (!taken.isOk()) {
            failure = taken.error();
        }
    } catch (const std::exception& e) {
        // Out of memory making the content: a failed load, not a failed frame.
        failure = platform::Error(std::string("cannot load ") + _request.path + ": " + e.what());
    }
    // The reports may destroy or delete this loader: nothing touches it after a dispatch.
    const std::shared_ptr<Reports> reports = _reports;
    // Dispatched outside the try block, so an exception from a listener is not taken for a failed
    // load.
    if (failure.has_value()) {
        reports->onError.dispatch(*failure);
        return;
    }
    reports->onComplete.dispatch(_content);
}

platform::Status ImageLoader::takeContent(std::shared_ptr<native::DisplayObject> decoded) {
    const auto bitmap = std::dynamic_pointer_cast<native::Bitmap>(decoded);
    if (bitmap == nullptr || bitmap->bitmapData() == nullptr) {
        return platform::Error(NOT_A_BITMAP);
    }
    // The loader keeps a transparent copy of its own and lets the decoded pixels go.
    native::BitmapData& source = *bitmap->bitmapData();
    // Transparent whatever the source was, so a JPEG's content has an alpha channel too. The copy
    // must be finished before the source is disposed.
    auto copy = native::BitmapData::create(source.width(), source.height(), true, 0);
    copy->copyPixels(source, source.rect(), {0, 0});
    source.dispose();
    setContent(std::make_shared<native::Bitmap>(copy));
    return {};
}

} // namespace image
