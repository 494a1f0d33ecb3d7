#pragma once
// The selected character's id (CharacterId), dispatched by the character model when the
// character changes. Themed views follow it to go pink or blue; its command sends the
// selection to analytics.

#include "platform/signals/Signal.h"

#include <string>

namespace app {

class CharacterSelectionChanged : public signals::Signal<const std::string&> {};

} // namespace app
