#pragma once
// The last step of the boot chain. The boot is complete only when the list has run and the GPU
// stage has its graphics context, whichever comes last:
// - the stage is ready (the usual case): StartupCompleteSignal goes out now;
// - it is not: the named flag "bootHasTriggered" is set, and GpuStageContextCreatedCommand runs
//   this step once more when the stage's context arrives.
// StartupCompleteSignal lets only its first dispatch through, so the app starts once.

#include "framework/skyframe/IAppRoot.h"
#include "framework/skyframe/StartupCompleteSignal.h"
#include "platform/inject/Dependencies.h"
#include "platform/inject/Injector.h"

#include <string_view>

namespace framework {

class BootComplete {
public:
    // The Boolean mapped in the injector under this name: true once this step ran before the
    // GPU stage was ready.
    static constexpr std::string_view BOOT_HAS_TRIGGERED = "bootHasTriggered";

    using Dependencies = inject::Deps<IAppRoot, StartupCompleteSignal, inject::Injector>;
    BootComplete(IAppRoot& root, StartupCompleteSignal& startupComplete,
                 inject::Injector& injector);

    void execute();

private:
    IAppRoot& _root;
    StartupCompleteSignal& _startupComplete;
    inject::Injector& _injector;
};

} // namespace framework
