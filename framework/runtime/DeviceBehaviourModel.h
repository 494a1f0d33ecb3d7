#pragma once
// The device-behaviour model of the application runtime, the one the app maps as its
// IDeviceBehaviourModel. It follows the runtime's application object: activation (after
// which the idle mode is applied again, since the system may have reset it), deactivation
// (after which the app ends when exitOnDeactivate is set), exiting, and the hardware keys BACK,
// MENU and SEARCH, whose system default (BACK closing the app) it stops once the app's
// listeners have heard them. `stayAwake` sets the system idle mode.

#include "framework/basis/BaseDeviceBehaviourModel.h"

namespace runtime {
class Application;
class KeyboardEvent;
} // namespace runtime

namespace framework {

class DeviceBehaviourModel : public BaseDeviceBehaviourModel {
public:
    // The application must outlive the model.
    explicit DeviceBehaviourModel(runtime::Application& application);

    // Listens to the application (not to the stage, which hears the same activation).
    void init(native::Stage& stage, bool handleHardKeys = true) override;
    void setStayAwake(bool stayAwake) override;

    runtime::Application& application() const { return _application; }

private:
    void applyIdleMode();
    void application_activate_handler();
    void application_deactivate_handler();
    void application_exiting_handler();
    void application_keyDown_handler(runtime::KeyboardEvent& event);

    runtime::Application& _application;
    signals::ConnectionList _applicationConnections;
};

} // namespace framework
