/*
 * Passes a platform error's text and source location to the current global logger.
 */
#include "framework/basis/LogErrorSink.h"

#include "framework/basis/Log.h"

namespace framework {

void LogErrorSink::report(const platform::Error& error, std::source_location where) {
    log().critical(error.message(), where);
}

} // namespace framework
