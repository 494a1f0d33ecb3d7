/*
 * Checks that decoded content is a bitmap, sets its smoothing and keeps that same object as the
 * loader's content.
 */
#include "framework/loaders/StraightImageLoader.h"

#include "platform/native/DisplayObject.h"

namespace framework {

StraightImageLoader::StraightImageLoader(image::ImageRequest request, signals::Signal<>& frames,
                                         std::string id)
    : ImageLoader(std::move(request), frames, std::move(id)) {}

void StraightImageLoader::destroy() {
    forgetContent();
    ImageLoader::destroy();
}

platform::Status StraightImageLoader::takeContent(std::shared_ptr<native::DisplayObject> decoded) {
    // The cast gives null for a null pointer as well as for another display type.
    auto bitmap = std::dynamic_pointer_cast<native::Bitmap>(decoded);
    if (bitmap == nullptr) {
        return platform::Error(NOT_A_BITMAP);
    }
    const image::ParamValue* smoothing = param("SMOOTHING");
    // The type is tested before std::get, which would throw on a non-Boolean value.
    bitmap->setSmoothing(smoothing != nullptr && std::holds_alternative<bool>(*smoothing) &&
                         std::get<bool>(*smoothing));
    setContent(std::move(bitmap));
    return {};
}

} // namespace framework
