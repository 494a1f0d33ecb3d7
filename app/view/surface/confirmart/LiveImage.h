#pragma once
// An image loaded by URL and fitted into a box: the chosen art on the confirm-art modal's
// right button. The box is always the bitmap's size; the image is fitted into it by the scale
// mode ("showAll" inside, "noBorder" covering, "none" at its own size), centred.
//
// Only the newest URL counts: asking for another abandons the load under way, so its result
// never shows. Asking again for the URL shown, or still loading, starts nothing; after a failed
// load the same URL loads again. A failure is not reported: the image shown before stays.

#include "platform/native/BitmapData.h"
#include "platform/native/Sprite.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <string>

namespace image {
class ImageLoader;
}
namespace native {
class Bitmap;
}

namespace app {

class LiveImage : public native::Sprite {
public:
    static constexpr const char* NONE = "none";
    static constexpr const char* SHOW_ALL = "showAll";
    static constexpr const char* NO_BORDER = "noBorder";

    // Loads step on `frames`, which outlives the image.
    LiveImage(signals::Signal<>& frames, int width, int height, std::string scaleMode = NONE);
    ~LiveImage() override;

    void setData(const std::string& url);
    // For the next load; the image shown stays as it is.
    void setSize(int width, int height);
    const std::string& scaleMode() const { return _scaleMode; }
    void setScaleMode(std::string mode) { _scaleMode = std::move(mode); }

    // Null until the first load has completed.
    const std::shared_ptr<native::BitmapData>& bitmapData() const { return _bitmapData; }
    bool isLoading() const { return _loader != nullptr; }
    const std::string& url() const { return _url; }

    signals::Signal<> onLoaded;

private:
    void loader_complete_handler(std::shared_ptr<native::Bitmap> image);
    void loader_error_handler();
    void dropLoader();

    signals::Signal<>& _frames;
    int _width;
    int _height;
    std::string _scaleMode;
    std::string _url;
    std::shared_ptr<native::BitmapData> _bitmapData;
    std::shared_ptr<native::Bitmap> _view;
    std::unique_ptr<image::ImageLoader> _loader;
};

// The rectangle of a `width` x `height` image fitted into `box` by the scale mode, centred.
native::Rectangle fitRectangle(double width, double height, const native::Rectangle& box,
                               const std::string& scaleMode);

} // namespace app
