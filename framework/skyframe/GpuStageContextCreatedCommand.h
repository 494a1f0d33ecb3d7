#pragma once
// Runs once, on the first GPU stage context event that reaches the context's event bus (the
// root's PreConfig forwards them there). It lowers the frame rate to 30 when the GPU draws on
// the CPU, and completes the boot when the boot list ran before the stage was ready (the named
// flag "bootHasTriggered"), by running BootComplete once more, now that the root is ready.
//
// The root sets its ready flag before the event is forwarded, so that second BootComplete
// always sees the stage ready.

#include "platform/inject/Dependencies.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"

namespace gpu {
class Skyframe;
}

namespace runtime {
class Application;
}

namespace framework {

class GpuStageContextCreatedCommand {
public:
    static constexpr double SOFTWARE_FRAME_RATE = 30;

    using Dependencies = inject::Deps<gpu::Skyframe, runtime::Application, inject::Injector,
                                      inject::DirectCommandMap>;
    GpuStageContextCreatedCommand(gpu::Skyframe& skyframe, runtime::Application& application,
                                  inject::Injector& injector,
                                  inject::DirectCommandMap& directCommandMap);

    void execute();

    // Whether a driver description names a renderer that draws on the CPU ("software" in any
    // mix of capitals).
    static bool isSoftwareDriver(std::string_view driverDescription);

private:
    gpu::Skyframe& _skyframe;
    runtime::Application& _application;
    inject::Injector& _injector;
    inject::DirectCommandMap& _directCommandMap;
};

} // namespace framework
