#pragma once
// A request to save the current picture to the photo library, from the done screen's side
// menu. Its command saves; the done screen shows the saved message. No payload.

#include "platform/signals/Signal.h"

namespace app {

class ReqSaveCurrentImage : public signals::Signal<> {};

} // namespace app
