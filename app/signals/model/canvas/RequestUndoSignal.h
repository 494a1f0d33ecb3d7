#pragma once
// A request to undo the last change. Mapped with the others, but nothing in the app dispatches
// or follows it yet. No payload.

#include "platform/signals/Signal.h"

namespace app {

class RequestUndoSignal : public signals::Signal<> {};

} // namespace app
