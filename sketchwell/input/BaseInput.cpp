/*
 * Empties the stroke signals, so later dispatches reach no earlier listener.
 */
#include "sketchwell/input/BaseInput.h"

namespace sketchwell {

void BaseInput::destroy() {
    _onStart.removeAll();
    _onUpdate.removeAll();
    _onEnd.removeAll();
}

} // namespace sketchwell
