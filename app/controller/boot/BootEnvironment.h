#pragma once
// The second boot step: the device behaviour starts following the application's lifecycle and
// hardware keys on the native stage, and the screen is kept awake while the app runs.

#include "platform/inject/Dependencies.h"

namespace framework {
class IDeviceBehaviourModel;
}
namespace native {
class Stage;
}

namespace app {

class BootEnvironment {
public:
    using Dependencies = inject::Deps<framework::IDeviceBehaviourModel, native::Stage>;

    BootEnvironment(framework::IDeviceBehaviourModel& deviceBehaviour, native::Stage& stage)
        : _deviceBehaviour(deviceBehaviour), _stage(stage) {}

    void execute();

private:
    framework::IDeviceBehaviourModel& _deviceBehaviour;
    native::Stage& _stage;
};

} // namespace app
