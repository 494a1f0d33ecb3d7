#pragma once
// The third boot step: starts the clip clock that steps the native timeline clips (the intro,
// the animated stickers) at the clips' frame rate.

#include "platform/inject/Dependencies.h"

namespace framework {
class NativePacer;
}

namespace app {

class BootPacer {
public:
    using Dependencies = inject::Deps<framework::NativePacer>;

    explicit BootPacer(framework::NativePacer& pacer) : _pacer(pacer) {}

    void execute();

private:
    framework::NativePacer& _pacer;
};

} // namespace app
