#pragma once
// The drawer handle was tapped. The lower drawer toggles; the canvas follows. No payload.

#include "platform/signals/Signal.h"

namespace app {

class DrawerHandleClick : public signals::Signal<> {};

} // namespace app
