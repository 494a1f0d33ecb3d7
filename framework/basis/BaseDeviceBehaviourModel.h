#pragma once
// The device-behaviour model as any host can give it: activation and deactivation as the stage
// hears them, and the two switches, only stored. It never reports exiting or hardware keys and
// cannot keep the screen awake; the runtime's form (framework/runtime/DeviceBehaviourModel)
// builds on it and is the one the app uses.

#include "framework/model/IDeviceBehaviourModel.h"

namespace framework {

class BaseDeviceBehaviourModel : public IDeviceBehaviourModel {
public:
    BaseDeviceBehaviourModel() = default;
    BaseDeviceBehaviourModel(const BaseDeviceBehaviourModel&) = delete;
    BaseDeviceBehaviourModel& operator=(const BaseDeviceBehaviourModel&) = delete;

    signals::Signal<>& onActivate() override { return _onActivate; }
    signals::Signal<>& onDeactivate() override { return _onDeactivate; }
    signals::Signal<>& onExiting() override { return _onExiting; }
    signals::Signal<std::uint32_t>& onDeviceKeyDown() override { return _onDeviceKeyDown; }

    // Listens to the stage's activation and deactivation; hardware keys are not heard here.
    void init(native::Stage& stage, bool handleHardKeys = true) override;

    bool stayAwake() const override { return _stayAwake; }
    void setStayAwake(bool stayAwake) override { _stayAwake = stayAwake; }
    bool exitOnDeactivate() const override { return _exitOnDeactivate; }
    void setExitOnDeactivate(bool exitOnDeactivate) override {
        _exitOnDeactivate = exitOnDeactivate;
    }

    // The stage given to `init`, or null before it.
    native::Stage* stageOrNull() const { return _stage; }

protected:
    native::Stage* _stage = nullptr;
    bool _stayAwake = false;
    bool _exitOnDeactivate = false;
    signals::Signal<> _onActivate;
    signals::Signal<> _onDeactivate;
    signals::Signal<> _onExiting;
    signals::Signal<std::uint32_t> _onDeviceKeyDown;

private:
    void stage_activate_handler();
    void stage_deactivate_handler();

    signals::ConnectionList _stageConnections;
};

} // namespace framework
