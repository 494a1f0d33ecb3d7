#include "framework/runtime/DeviceBehaviourModel.h"

#include "platform/runtime/Application.h"

namespace framework {

DeviceBehaviourModel::DeviceBehaviourModel(runtime::Application& application)
    : _application(application) {}

DeviceBehaviourModel::~DeviceBehaviourModel() {
    stopListening();
}

void DeviceBehaviourModel::init(native::Stage& stage, bool handleHardKeys) {
    stopListening();
    _stage = &stage;
    _application.onActivate().add(this, &DeviceBehaviourModel::application_activate_handler);
    _application.onDeactivate().add(this, &DeviceBehaviourModel::application_deactivate_handler);
    _application.onExiting().add(this, &DeviceBehaviourModel::application_exiting_handler);
    if (handleHardKeys) {
        _application.onKeyDown().add(this, &DeviceBehaviourModel::application_keyDown_handler);
    }
}

void DeviceBehaviourModel::stopListening() {
    _application.onActivate().remove(this, &DeviceBehaviourModel::application_activate_handler);
    _application.onDeactivate().remove(this, &DeviceBehaviourModel::application_deactivate_handler);
    _application.onExiting().remove(this, &DeviceBehaviourModel::application_exiting_handler);
    _application.onKeyDown().remove(this, &DeviceBehaviourModel::application_keyDown_handler);
}

void DeviceBehaviourModel::setStayAwake(bool stayAwake) {
    _stayAwake = stayAwake;
    applyIdleMode();
}

void DeviceBehaviourModel::applyIdleMode() {
    _application.setSystemIdleMode(_stayAwake ? runtime::SystemIdleMode::KeepAwake
                                              : runtime::SystemIdleMode::Normal);
}

void DeviceBehaviourModel::application_activate_handler() {
    _onActivate.dispatch();
    applyIdleMode();
}

void DeviceBehaviourModel::application_deactivate_handler() {
    _onDeactivate.dispatch();
    if (_exitOnDeactivate) {
        _application.exit();
    }
}

void DeviceBehaviourModel::application_exiting_handler() {
    _onExiting.dispatch();
}

void DeviceBehaviourModel::application_keyDown_handler(runtime::KeyboardEvent& event) {
    const auto code = event.keyCode;
    if (code != runtime::Keyboard::BACK && code != runtime::Keyboard::MENU &&
        code != runtime::Keyboard::SEARCH) {
        return;
    }
    _onDeviceKeyDown.dispatch(code);
    event.preventDefault();
}

} // namespace framework
