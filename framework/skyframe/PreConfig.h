#pragma once
// The first of the root's three configurations, before the app's own and PostConfig. It
// 1. forwards every graphics-context event of the GPU stage, from now on, onto the context's
//    event bus as GPU_STAGE_CONTEXT_CREATED;
// 2. maps what the root owns or borrows: IAppRoot, IDevice, the GPU framework's animation clock
//    (gpu::Juggler), the native stage, the runtime's application object and the app's one
//    clock; and StartupSignal and StartupCompleteSignal as singletons;
// 3. binds, each once: StartupSignal to the app's setup-boot command, the forwarded stage event
//    to GpuStageContextCreatedCommand, StartupCompleteSignal to the app's post-boot command.
//
// The forwarder listens below the root's own listener, so the root is flagged ready before the
// event reaches the bus, and the boot completes whichever comes first.

#include "platform/inject/Configuration.h"
#include "platform/signals/Connection.h"

#include <functional>
#include <string_view>

namespace inject {
class SignalCommandMap;
}

namespace framework {

class SkyframeAppRoot;

class PreConfig : public inject::Configuration {
public:
    static constexpr std::string_view GPU_STAGE_CONTEXT_CREATED = "gpuStageContextCreated";

    // Each binds one of the app's commands, once, to its signal.
    using CommandBinder = std::function<void(inject::SignalCommandMap&)>;

    // The root must have made its GPU framework; it outlives this configuration.
    PreConfig(SkyframeAppRoot& root, CommandBinder bindSetupBoot, CommandBinder bindPostBoot);

    void configure(inject::Context& context) override;

private:
    void forwardStageContextEvents(inject::Context& context);
    void mapRoot(inject::Context& context);
    void bindCommands(inject::Context& context);

    SkyframeAppRoot& _root;
    CommandBinder _bindSetupBoot;
    CommandBinder _bindPostBoot;
    signals::Connection _contextForwarding;
};

} // namespace framework
