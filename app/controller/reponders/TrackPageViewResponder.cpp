/*
 * Filters the root out ahead of both the log line and the tracker call, and reports the full path
 * unchanged.
 */
#include "app/controller/reponders/TrackPageViewResponder.h"

#include "framework/basis/Log.h"
#include "framework/service/ITracker.h"

namespace app {

void TrackPageViewResponder::updateState(const std::string&, const std::string& full) {
    if (full == "/") {
        return;
    }
    framework::log().debug("Tracking: " + full);
    _tracker.view(full);
}

} // namespace app
