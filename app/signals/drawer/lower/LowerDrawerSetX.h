#pragma once
// The lower drawer's x offset in stage units, relayed from the drawer as it slides. The canvas
// and the drawer handle move with it.

#include "platform/signals/Signal.h"

namespace app {

class LowerDrawerSetX : public signals::Signal<double> {};

} // namespace app
