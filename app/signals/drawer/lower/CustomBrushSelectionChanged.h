#pragma once
// An item of the brush list that carries an id rather than a colour was tapped (the
// multi-colour brush): its id. Its command activates that brush.

#include "platform/signals/Signal.h"

#include <string>

namespace app {

class CustomBrushSelectionChanged : public signals::Signal<const std::string&> {};

} // namespace app
