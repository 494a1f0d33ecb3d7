#pragma once
// The image loader that hands out the decoded bitmap itself, rather than the copy the library's
// loader makes. The art service uses it: it takes the bitmap from `onComplete` and destroys the
// loader at once, and the bitmap's pixels stay alive with it, the receiver now owning them.
//
// The bitmap is smoothed when the request's "SMOOTHING" parameter is the Boolean true.

#include "platform/image/ImageLoader.h"

namespace framework {

class StraightImageLoader : public image::ImageLoader {
public:
    StraightImageLoader(image::ImageRequest request, signals::Signal<>& frames,
                        std::string id = {});

    // Forgets the bitmap before the library's destroy, which would release its pixels.
    void destroy() override;

protected:
    platform::Status takeContent(std::shared_ptr<native::DisplayObject> decoded) override;
};

} // namespace framework
