#pragma once
// The logger every class of the app reports through (see Log.h for the global one). Seven
// levels; each takes one message (empty by default) and the caller's source location, which the
// compiler fills in at the call site, so the logger can name the calling class and method.

#include "framework/basis/LogMessage.h"

#include <source_location>

namespace framework {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void critical(const LogMessage& message = {},
                          std::source_location where = std::source_location::current()) = 0;
    virtual void debug(const LogMessage& message = {},
                       std::source_location where = std::source_location::current()) = 0;
    virtual void error(const LogMessage& message = {},
                       std::source_location where = std::source_location::current()) = 0;
    virtual void fatal(const LogMessage& message = {},
                       std::source_location where = std::source_location::current()) = 0;
    virtual void info(const LogMessage& message = {},
                      std::source_location where = std::source_location::current()) = 0;
    virtual void notice(const LogMessage& message = {},
                        std::source_location where = std::source_location::current()) = 0;
    virtual void warn(const LogMessage& message = {},
                      std::source_location where = std::source_location::current()) = 0;
};

} // namespace framework
