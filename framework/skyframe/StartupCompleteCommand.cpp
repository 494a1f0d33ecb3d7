/*
 * Leaves the splash to the root; with none shown, `SkyframeAppRoot::removeSplash` simply returns.
 */
#include "framework/skyframe/StartupCompleteCommand.h"

#include "framework/basis/Log.h"
#include "framework/skyframe/IAppRoot.h"

namespace framework {

void StartupCompleteCommand::execute() {
    log().info("Removing splash from app root");
    _root.removeSplash();
}

} // namespace framework
