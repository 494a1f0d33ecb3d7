/*
 * Closes the list of boot steps and clears the flag before starting the chain, since steps may
 * already run inside that last call.
 */
#include "framework/skyframe/StartupCommand.h"

#include "framework/basis/Log.h"
#include "framework/skyframe/BootComplete.h"

namespace framework {

StartupCommand::StartupCommand(inject::Injector& injector)
    : _injector(injector), _chain(injector.get<inject::CommandChain>()) {}

void StartupCommand::execute() {
    map<BootComplete>();
    _injector.mapValue<bool>(BootComplete::BOOT_HAS_TRIGGERED, false);
    log().info("Start boot sequence");
    _chain.execute();
}

} // namespace framework
