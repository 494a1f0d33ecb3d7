/*
 * Reports the boot time before anything else, so that starting the navigator and requesting the
 * first state are not counted in it.
 */
#include "app/controller/PostBootCommand.h"

#include "app/model/ids/TrackId.h"

#include "framework/basis/Log.h"
#include "framework/service/ITracker.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"

#include <cmath>
#include <cstdint>

namespace app {

void PostBootCommand::execute() {
    _tracker.timing(TrackId::LOADING, TrackId::BOOT, int32_t(std::lround(_clock.now())));
    framework::log().info("Manually starting application view system by calling navigator.start");
    _navigator.start("/");
    _navigator.request(SPLASH_STATE);
    // The base class's part comes last, after the splash has been requested.
    StartupCompleteCommand::execute();
}

} // namespace app
