#pragma once
// An art image has loaded: the art id and a native image holding its bitmap. The art service
// keeps the image for the app's life and dispatches this once per load, at once when the image
// was loaded before. The canvas and the art background show it.

#include "platform/signals/Signal.h"

#include <memory>
#include <string>

namespace native {
class Bitmap;
} // namespace native

namespace app {

class ArtLoaded : public signals::Signal<const std::string&, std::shared_ptr<native::Bitmap>> {};

} // namespace app
