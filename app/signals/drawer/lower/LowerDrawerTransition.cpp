/*
 * Records each status, then passes it on through the base signal.
 */
#include "app/signals/drawer/lower/LowerDrawerTransition.h"

namespace app {

void LowerDrawerTransition::dispatch(const std::string& status) {
    _status = status;
    Signal::dispatch(status);
}

} // namespace app
