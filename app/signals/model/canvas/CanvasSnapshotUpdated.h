#pragma once
// The canvas's new quarter-scale snapshot, dispatched by the canvas model when it stores one.
// The bitmap is shared, not copied: the canvas made it and releases it when it makes the next;
// the canvas replacer makes its GPU texture from it.

#include "platform/signals/Signal.h"

#include <memory>

namespace native {
class BitmapData;
} // namespace native

namespace app {

class CanvasSnapshotUpdated : public signals::Signal<std::shared_ptr<native::BitmapData>> {};

} // namespace app
