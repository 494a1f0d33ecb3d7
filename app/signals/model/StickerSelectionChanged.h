#pragma once
// The selected sticker id, dispatched by the sticker model when the selection changes; its
// command puts the sticker on the stamp tool.

#include "platform/signals/Signal.h"

#include <string>

namespace app {

class StickerSelectionChanged : public signals::Signal<const std::string&> {};

} // namespace app
