#pragma once
// What an app gives the root: its configuration, its setup-boot command (a StartupCommand), its
// post-boot command (a StartupCompleteCommand), its device class and its extension bundle.
// `of` turns the classes into the factories and binders the root keeps:
//
//     App(AppRuntime runtime)
//         : SkyframeAppRoot(std::move(runtime),
//                           AppClasses::of<Config, SetupBootCommand, PostBootCommand, Device,
//                           RASSBundle>()) {}

#include "framework/basis/Device.h"
#include "framework/model/IDevice.h"
#include "framework/skyframe/RASSBundle.h"
#include "framework/skyframe/StartupCommand.h"
#include "framework/skyframe/StartupCompleteCommand.h"
#include "framework/skyframe/StartupCompleteSignal.h"
#include "framework/skyframe/StartupSignal.h"
#include "platform/inject/Context.h"
#include "platform/inject/Extension.h"
#include "platform/inject/SignalCommandMap.h"

#include <concepts>
#include <functional>
#include <memory>

namespace framework {

struct AppClasses {
    // Gives the context the app's configuration (between PreConfig and PostConfig).
    std::function<void(inject::Context&)> configure;
    // Bind the app's commands, once, to StartupSignal and to StartupCompleteSignal.
    std::function<void(inject::SignalCommandMap&)> bindSetupBoot;
    std::function<void(inject::SignalCommandMap&)> bindPostBoot;
    std::function<std::unique_ptr<IDevice>()> makeDevice;
    std::function<std::unique_ptr<inject::Extension>()> makeBundle;

    template <typename Config, typename SetupBoot, typename PostBoot, typename DeviceClass = Device,
              typename Bundle = RASSBundle>
    static AppClasses of() {
        static_assert(std::derived_from<Config, inject::Configuration>);
        static_assert(std::derived_from<SetupBoot, StartupCommand>);
        static_assert(std::derived_from<PostBoot, StartupCompleteCommand>);
        static_assert(std::derived_from<DeviceClass, IDevice>);
        static_assert(std::derived_from<Bundle, inject::Extension>);
        return AppClasses{
            [](inject::Context& context) { context.configure<Config>(); },
            [](inject::SignalCommandMap& map) { map.mapOnce<StartupSignal, SetupBoot>(); },
            [](inject::SignalCommandMap& map) { map.mapOnce<StartupCompleteSignal, PostBoot>(); },
            [] { return std::unique_ptr<IDevice>(std::make_unique<DeviceClass>()); },
            [] { return std::unique_ptr<inject::Extension>(std::make_unique<Bundle>()); },
        };
    }
};

} // namespace framework
