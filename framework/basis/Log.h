#pragma once
// The global logger, reachable from every class without injection:
//     framework::log().info("Boot started");
// It starts as a NoneLogger; the app's root installs its own logger first thing at start-up.
// This and the shared random source are the only globals of the program.

#include "framework/basis/ILogger.h"

#include <memory>

namespace framework {

// The current global logger. The reference stays valid until the next setLogger.
ILogger& log();

// Installs `logger` as the global logger (a NoneLogger when null) and hands back the previous
// one, so a test can put it back. It also installs the platform's error sink on this log
// (LogErrorSink), so the platform's frame-loop failures are logged from then on.
std::unique_ptr<ILogger> setLogger(std::unique_ptr<ILogger> logger);

} // namespace framework
