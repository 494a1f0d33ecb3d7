/*
 * Hands the native stage to the device behaviour, then requests stay-awake.
 */
#include "app/controller/boot/BootEnvironment.h"

#include "framework/model/IDeviceBehaviourModel.h"

namespace app {

void BootEnvironment::execute() {
    _deviceBehaviour.init(_stage);
    _deviceBehaviour.setStayAwake(true);
}

} // namespace app
