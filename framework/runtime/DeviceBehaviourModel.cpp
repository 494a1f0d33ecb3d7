/*
 * Passes the application's signals on to the model's own signals and adds the work that has to
 * follow them. Each handler dispatches first and acts afterwards, so listeners can still change
 * the model's settings before those are used. Nothing is relayed until init has connected the
 * handlers.
 */
#include "framework/runtime/DeviceBehaviourModel.h"

#include "platform/runtime/Application.h"

namespace framework {

DeviceBehaviourModel::DeviceBehaviourModel(runtime::Application& application)
    : _application(application) {}

void DeviceBehaviourModel::init(native::Stage& stage, bool handleHardKeys) {
    // Emptied before connecting anew, so a repeated init starts from an empty list and the latest
    // handleHardKeys decides whether keys are followed.
    _applicationConnections.clear();
    _stage = &stage;
    _applicationConnections += _application.onActivate().connect(
        this, &DeviceBehaviourModel::application_activate_handler);
    _applicationConnections += _application.onDeactivate().connect(
        this, &DeviceBehaviourModel::application_deactivate_handler);
    _applicationConnections +=
        _application.onExiting().connect(this, &DeviceBehaviourModel::application_exiting_handler);
    if (handleHardKeys) {
        _applicationConnections += _application.onKeyDown().connect(
            this, &DeviceBehaviourModel::application_keyDown_handler);
    }
}

void DeviceBehaviourModel::setStayAwake(bool stayAwake) {
    // Stored first because applyIdleMode reads the member; the stored choice is also what each
    // later activation applies again.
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
    // Read after the dispatch, so a deactivation listener can still turn the exit on or off.
    if (_exitOnDeactivate) {
        _application.exit();
    }
}

void DeviceBehaviourModel::application_exiting_handler() {
    _onExiting.dispatch();
}

void DeviceBehaviourModel::application_keyDown_handler(runtime::KeyboardEvent& event) {
    const auto code = event.keyCode;
    // Other keys leave before preventDefault, so their default handling is untouched and no
    // listener hears them.
    if (code != runtime::Keyboard::BACK && code != runtime::Keyboard::MENU &&
        code != runtime::Keyboard::SEARCH) {
        return;
    }
    _onDeviceKeyDown.dispatch(code);
    event.preventDefault();
}

} // namespace framework
