/*
 * Reacts to the GPU stage's context by slowing the application under a software renderer, then
 * finishing a boot that was left waiting for the stage.
 */
#include "framework/skyframe/GpuStageContextCreatedCommand.h"

#include "framework/basis/Log.h"
#include "framework/skyframe/BootComplete.h"
#include "platform/gpu/Skyframe.h"
#include "platform/runtime/Application.h"

#include <cctype>
#include <string>

namespace framework {

GpuStageContextCreatedCommand::GpuStageContextCreatedCommand(
    gpu::Skyframe& skyframe, runtime::Application& application, inject::Injector& injector,
    inject::DirectCommandMap& directCommandMap)
    : _skyframe(skyframe), _application(application), _injector(injector),
      _directCommandMap(directCommandMap) {}

bool GpuStageContextCreatedCommand::isSoftwareDriver(std::string_view driverDescription) {
    std::string lower(driverDescription);
    for (char& c : lower) {
        // std::tolower is undefined for negative values other than EOF and char may be signed, so
        // each byte passes through unsigned char first.
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.find("software") != std::string::npos;
}

void GpuStageContextCreatedCommand::execute() {
    log().info("GpuStage Context created");
    if (isSoftwareDriver(_skyframe.driverDescription())) {
        log().critical("Software rendering detected, lowering framerate to 30fps");
        _application.setFrameRate(SOFTWARE_FRAME_RATE);
    }
    const bool* bootHasTriggered = _injector.getOrNull<bool>(BootComplete::BOOT_HAS_TRIGGERED);
    // Null means BootComplete has not run yet or found the stage ready; either way the boot
    // finishes without help from here.
    if (bootHasTriggered == nullptr || !*bootHasTriggered) {
        return;
    }
    log().warn("Boot complete before GpuStage context is ready, manually completing boot");
    _directCommandMap.execute<BootComplete>();
}

} // namespace framework
