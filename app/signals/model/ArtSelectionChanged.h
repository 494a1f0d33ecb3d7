#pragma once
// The selected art id, dispatched by the art model on every selection, even of the art already
// selected; its command loads the art.

#include "platform/signals/Signal.h"

#include <string>

namespace app {

class ArtSelectionChanged : public signals::Signal<const std::string&> {};

} // namespace app
