#pragma once
// The platform's error sink on the framework's log: a failure that platform/ reports from
// inside the frame loop (platform/base/ErrorSink.h) becomes one critical line of the global
// logger, naming the platform code that failed. Critical, not error: the app goes on past
// every such failure, and the tracker reports error lines as crashes. setLogger installs it, so it
// is in place from the moment the app's root installs its logger at start-up.

#include "platform/base/ErrorSink.h"

namespace framework {

class LogErrorSink final : public platform::IErrorSink {
public:
    void report(const platform::Error& error, std::source_location where) override;
};

} // namespace framework
