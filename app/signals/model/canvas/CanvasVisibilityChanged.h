#pragma once
// Whether the native canvas is to be seen, dispatched by the canvas model on show and hide. The
// canvas and the GPU image that stands in for it follow it.

#include "platform/signals/Signal.h"

namespace app {

class CanvasVisibilityChanged : public signals::Signal<bool> {};

} // namespace app
