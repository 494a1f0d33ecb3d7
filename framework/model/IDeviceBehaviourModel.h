#pragma once
// The application's lifecycle and hardware keys as the app sees them. The boot starts it and
// keeps the screen awake; on Android the boot turns its signals into device commands; the
// motivation animation pauses and resumes with activation.

#include "platform/signals/Signal.h"

#include <cstdint>

namespace native {
class Stage;
} // namespace native

namespace framework {

class IDeviceBehaviourModel {
public:
    virtual ~IDeviceBehaviourModel() = default;

    // Priority signals: listeners with a higher priority hear first.
    virtual signals::Signal<>& onActivate() = 0;
    virtual signals::Signal<>& onDeactivate() = 0;
    virtual signals::Signal<>& onExiting() = 0;
    // A hardware key (BACK, MENU, SEARCH) went down: its key code.
    virtual signals::Signal<std::uint32_t>& onDeviceKeyDown() = 0;

    // Starts following the lifecycle (and the hardware keys, when asked). The stage must
    // outlive the model.
    virtual void init(native::Stage& stage, bool handleHardKeys = true) = 0;

    // Keeps the screen from dimming and sleeping while the app runs; false at first.
    virtual bool stayAwake() const = 0;
    virtual void setStayAwake(bool stayAwake) = 0;
    // Ends the app when it is deactivated; false at first.
    virtual bool exitOnDeactivate() const = 0;
    virtual void setExitOnDeactivate(bool exitOnDeactivate) = 0;
};

} // namespace framework
