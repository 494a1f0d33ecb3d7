#pragma once
// A request to clear the picture, from the canvas model's clear and from the canvas when a
// background picture loads. No payload.

#include "platform/signals/Signal.h"

namespace app {

class RequestClearCanvasSignal : public signals::Signal<> {};

} // namespace app
