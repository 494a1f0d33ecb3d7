#pragma once
// The boot is complete: the boot list has run and the GPU stage has its context. Whichever of
// the two comes last dispatches it, and a second dispatch (the other road reaching the end too)
// must not start the app twice, so only the first dispatch reaches the listeners. The app's
// post-boot command is bound to it.

#include "platform/signals/Signal.h"

namespace framework {

class StartupCompleteSignal : public signals::Signal<> {
public:
    void dispatch() override {
        if (_hasTriggered) {
            return;
        }
        _hasTriggered = true;
        signals::Signal<>::dispatch();
    }
    bool hasTriggered() const { return _hasTriggered; }

private:
    bool _hasTriggered = false;
};

} // namespace framework
