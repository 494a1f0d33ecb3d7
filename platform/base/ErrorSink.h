#pragma once
// Where a failure goes when nobody waits for it: inside the frame loop (the native overlay's
// texture cannot be made, a texture does not come back after a lost renderer, a cached object
// cannot be rendered) there is no caller to hand an Expected to, so the failing code reports
// to the sink and carries on with its safe value. platform/ has no logger of its own: the
// framework installs a sink at start-up that writes each report to its log, so such a failure
// is never silent. Until one is installed, reports are dropped.
//
// Main thread only, like the frame loop it serves.

#include "platform/base/Error.h"

#include <source_location>

namespace platform {

class IErrorSink {
public:
    virtual ~IErrorSink() = default;
    // `where` is the code that failed, for the log line to name.
    virtual void report(const Error& error, std::source_location where) = 0;
};

namespace detail {
inline IErrorSink*& installedErrorSink() {
    static IErrorSink* sink = nullptr;
    return sink;
}
} // namespace detail

// Installs the sink (borrowed: it must stay alive while installed; null drops reports) and hands
// back the previous one, so a test can put it back.
inline IErrorSink* setErrorSink(IErrorSink* sinkOrNull) {
    IErrorSink* previous = detail::installedErrorSink();
    detail::installedErrorSink() = sinkOrNull;
    return previous;
}

// Hands a failure that has no caller to return to over to the installed sink.
inline void reportError(const Error& error,
                        std::source_location where = std::source_location::current()) {
    if (IErrorSink* sink = detail::installedErrorSink()) {
        sink->report(error, where);
    }
}

} // namespace platform
