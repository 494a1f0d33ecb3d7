#include "framework/basis/Log.h"

#include "framework/basis/LogErrorSink.h"
#include "framework/basis/NoneLogger.h"

namespace framework {

namespace {

std::unique_ptr<ILogger>& globalLogger() {
    static std::unique_ptr<ILogger> logger = std::make_unique<NoneLogger>();
    return logger;
}

} // namespace

ILogger& log() {
    return *globalLogger();
}

std::unique_ptr<ILogger> setLogger(std::unique_ptr<ILogger> logger) {
    if (logger == nullptr) {
        logger = std::make_unique<NoneLogger>();
    }
    globalLogger().swap(logger);
    // Platform failures that have no caller to return to are logged from now on.
    static LogErrorSink sink;
    platform::setErrorSink(&sink);
    return logger;
}

} // namespace framework
