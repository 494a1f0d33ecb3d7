#pragma once
// The selected special item's id, dispatched by the special items' model when the selection
// changes; its command activates the item's tool.

#include "platform/signals/Signal.h"

#include <string>

namespace app {

class InteractiveSelectionChanged : public signals::Signal<const std::string&> {};

} // namespace app
