#pragma once
// Boot step: binds each signal of the signal catalogue that drives a command to that command,
// one command made per dispatch. On Android it also binds the device's activation, deactivation
// and hardware keys to the device commands; the signal-command map keeps those bindings for the
// app's life, so the step itself need not stay.

#include "platform/inject/Dependencies.h"

namespace framework {
class IDevice;
class IDeviceBehaviourModel;
} // namespace framework
namespace inject {
class SignalCommandMap;
}

namespace app {

class BootCommandMapping {
public:
    using Dependencies = inject::Deps<inject::SignalCommandMap, framework::IDevice,
                                      framework::IDeviceBehaviourModel>;

    // Everything outlives the step.
    BootCommandMapping(inject::SignalCommandMap& commands, framework::IDevice& device,
                       framework::IDeviceBehaviourModel& deviceBehaviour)
        : _commands(commands), _device(device), _deviceBehaviour(deviceBehaviour) {}

    void execute();

private:
    void mapDeviceCommands();

    inject::SignalCommandMap& _commands;
    framework::IDevice& _device;
    framework::IDeviceBehaviourModel& _deviceBehaviour;
};

} // namespace app
