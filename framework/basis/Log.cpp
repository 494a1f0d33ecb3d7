#include "framework/basis/Log.h"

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
    return logger;
}

} // namespace framework
