#pragma once
// A tab of the top drawer was tapped: its category (TopDrawerItemId). Its command turns it
// into a tool change; the lower drawer and the special-item lists follow it.

#include "platform/signals/Signal.h"

#include <string>

namespace app {

class TopDrawerSelectionChanged : public signals::Signal<const std::string&> {};

} // namespace app
