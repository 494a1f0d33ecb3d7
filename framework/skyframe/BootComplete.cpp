/*
 * Ends the boot by dispatching startup complete or, while the root is not ready, leaves a flag in
 * the injector for a later run to act on.
 */
#include "framework/skyframe/BootComplete.h"

#include "framework/basis/Log.h"

namespace framework {

BootComplete::BootComplete(IAppRoot& root, StartupCompleteSignal& startupComplete,
                           inject::Injector& injector)
    : _root(root), _startupComplete(startupComplete), _injector(injector) {}

void BootComplete::execute() {
    if (_root.isReady()) {
        log().info("End of boot sequence, dispatching startup complete.");
        _startupComplete.dispatch();
        return;
    }
    // Mapped only on this path, so whoever reads the flag must treat a missing one as false.
    _injector.mapValue<bool>(BOOT_HAS_TRIGGERED, true);
    log().warn("GpuStage is not ready yet, this is unexpected. Not completing boot until GpuStage "
               "is ready.");
}

} // namespace framework
