/*
 * Readies the injection context for the boot: hooks the GPU stage's context event to the event
 * bus, fills the injector with what the root holds, then binds the boot commands. Stage event and
 * command meet only through the event's name on the bus, so forwarder and mapping must use the
 * same constant. The startup signals are mapped before the app's binders run.
 */
#include "framework/skyframe/PreConfig.h"

#include "framework/model/IDevice.h"
#include "framework/skyframe/GpuStageContextCreatedCommand.h"
#include "framework/skyframe/IAppRoot.h"
#include "framework/skyframe/SkyframeAppRoot.h"
#include "framework/skyframe/StartupCompleteSignal.h"
#include "framework/skyframe/StartupSignal.h"
#include "platform/gpu/Skyframe.h"
#include "platform/inject/Context.h"
#include "platform/inject/EventCommandMap.h"
#include "platform/inject/SignalCommandMap.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/tween/Clock.h"

#include <climits>
#include <string>
#include <utility>

namespace framework {

namespace {
// Below every other listener of the stage's event, the root's among them.
constexpr int FORWARD_PRIORITY = INT_MIN;
} // namespace

PreConfig::PreConfig(SkyframeAppRoot& root, CommandBinder bindSetupBoot, CommandBinder bindPostBoot)
    : _root(root), _bindSetupBoot(std::move(bindSetupBoot)),
      _bindPostBoot(std::move(bindPostBoot)) {}

void PreConfig::configure(inject::Context& context) {
    forwardStageContextEvents(context);
    mapRoot(context);
    bindCommands(context);
}

void PreConfig::forwardStageContextEvents(inject::Context& context) {
    // With no GPU framework there is nothing to forward; the mappings and bindings still go ahead.
    gpu::Skyframe* skyframe = _root.skyframeOrNull();
    if (skyframe == nullptr) {
        return;
    }
    inject::EventBus& bus = context.eventBus();
    // The lambda holds the bus by reference, so the bus must still exist whenever the stage
    // dispatches this event.
    _contextForwarding = skyframe->stage().onContextCreated().connect(
        signals::ListenerKey(this, 0),
        [&bus] {
            bus.dispatch(inject::Event{std::string(GPU_STAGE_CONTEXT_CREATED), {}});
        },
        FORWARD_PRIORITY);
}

void PreConfig::mapRoot(inject::Context& context) {
    inject::Injector& injector = context.injector();
    const AppRuntime& runtime = _root.runtime();
    injector.mapInstance<IAppRoot>(_root);
    injector.mapInstance<IDevice>(_root.device());
    // The animation clock belongs to the GPU framework, so it is mapped only when there is one.
    if (gpu::Skyframe* skyframe = _root.skyframeOrNull()) {
        injector.mapInstance<gpu::Juggler>(skyframe->juggler());
    }
    injector.mapInstance<native::Stage>(*runtime.stage);
    injector.mapInstance<runtime::Application>(runtime.application);
    injector.mapInstance<tween::Clock>(runtime.clock);
    injector.mapSingleton<StartupSignal>();
    injector.mapSingleton<StartupCompleteSignal>();
}

void PreConfig::bindCommands(inject::Context& context) {
    inject::Injector& injector = context.injector();
    auto& signalCommandMap = injector.get<inject::SignalCommandMap>();
    // An empty binder is skipped, since calling an empty std::function throws; the signal is then
    // mapped but gets no command here.
    if (_bindSetupBoot) {
        _bindSetupBoot(signalCommandMap);
    }
    // Mapped for one use, while the forwarder passes on every context event: the boot step belongs
    // to the first.
    injector.get<inject::EventCommandMap>().mapOnce<GpuStageContextCreatedCommand>(
        GPU_STAGE_CONTEXT_CREATED);
    if (_bindPostBoot) {
        _bindPostBoot(signalCommandMap);
    }
}

} // namespace framework
