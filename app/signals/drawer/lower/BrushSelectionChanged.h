#pragma once
// A colour of the brush list was tapped: an ARGB value, sent with alpha 0xFF. Its command
// activates the brush in that colour.

#include "platform/signals/Signal.h"

#include <cstdint>

namespace app {

class BrushSelectionChanged : public signals::Signal<uint32_t> {};

} // namespace app
