#pragma once
// A swipe on the drawer handle: its direction, RIGHT or LEFT. The lower drawer opens on LEFT and
// closes on RIGHT. Nothing in the app sends it yet; a swipe control on the handle may.

#include "platform/signals/Signal.h"

#include <cstdint>

namespace app {

class DrawerHandleSwipe : public signals::Signal<uint32_t> {
public:
    static constexpr uint32_t RIGHT = 1;
    static constexpr uint32_t LEFT = 2;
};

} // namespace app
