#pragma once
// The asset-loading library's image loader: the app's loaders build on it.
//
// A loader takes a request (a file path and a map of parameters) and a frame signal. `load`
// only schedules the work: the file is read and decoded on the first frame after it, and the
// outcome is reported from that frame, so a caller always finishes its own step before a
// report reaches it. A file that cannot be read is tried again on the following frames, up to
// `maxRetries` times; a file that is read but does not decode fails at once.
//
// On success the loader makes its content from the decoded image (`takeContent`; by default a
// copy into a new transparent bitmap) and reports it on `onComplete`; on failure it reports the
// error on `onError`. `destroy` cancels what is pending, drops the listeners and releases the
// loader's own content. The frame signal must outlive the loader.
//
// A listener may destroy the loader, and even delete it, from inside a report.

#include "platform/base/Error.h"
#include "platform/image/ImageCodec.h"
#include "platform/native/Bitmap.h"
#include "platform/signals/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace native {
class DisplayObject;
}

namespace image {

using ParamValue = std::variant<bool, double, std::string>;

struct ImageRequest {
    std::string path;
    std::map<std::string, ParamValue, std::less<>> params;
};

class ImageLoader {
public:
    static constexpr int DEFAULT_MAX_RETRIES = 2;

    ImageLoader(ImageRequest request, signals::Signal<>& frames, std::string id = {});
    // Cancels a pending load; it does not release the content (only `destroy` does).
    virtual ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // Schedules the load for the next frame; does nothing while one is pending or once destroyed.
    void load();
    // Cancels pending reports, removes every listener and releases the content. Safe twice.
    virtual void destroy();

    const std::string& id() const { return _id; }
    const ImageRequest& request() const { return _request; }
    // The parameter of that name, or null.
    const ParamValue* param(std::string_view name) const;
    bool isLoading() const { return _isPending; }
    bool isDestroyed() const { return _isDestroyed; }

    int maxRetries() const { return _maxRetries; }
    void setMaxRetries(int n) { _maxRetries = n < 0 ? 0 : n; }
    int64_t maxPixels() const { return _maxPixels; }
    void setMaxPixels(int64_t n) { _maxPixels = n; }

    // What the loader made of the image: null before completion and after `destroy`.
    const std::shared_ptr<native::Bitmap>& content() const { return _content; }

    signals::Signal<std::shared_ptr<native::Bitmap>>& onComplete() { return _reports->onComplete; }
    signals::Signal<const platform::Error&>& onError() { return _reports->onError; }

protected:
    static constexpr const char* NOT_A_BITMAP = "The loaded content is not a bitmap.";

    // Makes the loader's content (`setContent`) from what was decoded. A failure goes to
    // `onError`.
    virtual platform::Status takeContent(std::shared_ptr<native::DisplayObject> decoded);
    void setContent(std::shared_ptr<native::Bitmap> content) { _content = std::move(content); }
    // Drops the content without releasing its pixels, for a receiver that keeps them.
    void forgetContent() { _content.reset(); }

private:
    // The signals live apart from the loader, so a dispatch outlives a loader deleted by
    // one of its listeners.
    struct Reports {
        signals::Signal<std::shared_ptr<native::Bitmap>> onComplete;
        signals::Signal<const platform::Error&> onError;
    };

    void frames_enterFrame_handler();
    void schedule();
    void cancel();

    ImageRequest _request;
    signals::Signal<>& _frames;
    std::string _id;
    std::shared_ptr<Reports> _reports = std::make_shared<Reports>();
    std::shared_ptr<native::Bitmap> _content;
    int _maxRetries = DEFAULT_MAX_RETRIES;
    int _attempts = 0;
    int64_t _maxPixels = DEFAULT_MAX_PIXELS;
    bool _isPending = false;
    bool _isDestroyed = false;
};

} // namespace image
