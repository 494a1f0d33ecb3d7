#pragma once
// A colour of the paint-tin list was tapped: an ARGB value, sent with alpha 0xFF. Its command
// activates the paint tin in that colour.

#include "platform/signals/Signal.h"

#include <cstdint>

namespace app {

class BucketSelectionChanged : public signals::Signal<uint32_t> {};

} // namespace app
