#pragma once
// The outcome of a save of the current picture: true when the photo library took it. The save
// command dispatches it once per ReqSaveCurrentImage, within that request's dispatch; the done
// room shows its saved message only on success, and the side menu offers Save again on a
// failure.

#include "platform/signals/Signal.h"

namespace app {

class SaveCurrentImageResult : public signals::Signal<bool> {};

} // namespace app
