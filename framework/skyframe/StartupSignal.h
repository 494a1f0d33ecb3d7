#pragma once
// Starts the boot: dispatched once by the last of the root's configurations, it runs the app's
// setup-boot command, which lists the boot steps and runs them as a chain.

#include "platform/signals/Signal.h"

namespace framework {

class StartupSignal : public signals::Signal<> {};

} // namespace framework
