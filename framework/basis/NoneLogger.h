/*
 * Implements every logger level with an empty body, so code can log before a real logger is
 * installed without testing for null. The message is still built by the caller before the call is
 * dropped, so costly text costs the same here.
 */
#pragma once
// The logger that discards everything: the global logger until the app's root installs its own.

#include "framework/basis/ILogger.h"

namespace framework {

class NoneLogger : public ILogger {
public:
    // Default arguments follow the static type of the call: these serve calls made on a NoneLogger
    // itself, while calls through ILogger use the defaults declared there.
    void critical(const LogMessage& = {},
                  std::source_location = std::source_location::current()) override {}
    void debug(const LogMessage& = {},
               std::source_location = std::source_location::current()) override {}
    void error(const LogMessage& = {},
               std::source_location = std::source_location::current()) override {}
    void fatal(const LogMessage& = {},
               std::source_location = std::source_location::current()) override {}
    void info(const LogMessage& = {},
              std::source_location = std::source_location::current()) override {}
    void notice(const LogMessage& = {},
                std::source_location = std::source_location::current()) override {}
    void warn(const LogMessage& = {},
              std::source_location = std::source_location::current()) override {}
};

} // namespace framework
