/*
 * Formats each enabled message into one line, hands it to the sink and keeps it in a bounded
 * history. The grave levels then send that whole history to the tracker as a single exception
 * report, so the report shows what led up to the problem. A level that is switched off does none
 * of this, and its messages are missing from later reports too.
 */
#include "framework/runtime/TrackerLogger.h"

#include "framework/runtime/CallerName.h"

#include <cstdio>

namespace framework {

namespace {

void writeToStderr(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

} // namespace

// An empty sink falls back to stderr and an empty time source to the system clock, so both can be
// called without a check. The tracker is held weakly: logging does not keep it alive, and goes on
// without reports once it is gone.
TrackerLogger::TrackerLogger(std::weak_ptr<ITracker> tracker, LevelSwitches switches, LineSink sink,
                             TimeSource timeSource)
    : _tracker(std::move(tracker)), _switches(switches),
      _sink(sink ? std::move(sink) : LineSink(writeToStderr)),
      _timeSource(timeSource ? std::move(timeSource) : TimeSource(&LocalTime::now)) {}

void TrackerLogger::critical(const LogMessage& message, std::source_location where) {
    if (_switches.critical) {
        // Logged before reporting, so the message that caused the report is its last line.
        log("CRITICAL", message, where);
        trackLog(false);
    }
}

void TrackerLogger::debug(const LogMessage& message, std::source_location where) {
    if (_switches.debug) {
        log("DEBUG", message, where);
    }
}

void TrackerLogger::error(const LogMessage& message, std::source_location where) {
    if (_switches.error) {
        log("ERROR", message, where);
        trackLog(true);
    }
}

void TrackerLogger::fatal(const LogMessage& message, std::source_location where) {
    if (_switches.fatal) {
        log("FATAL", message, where);
        trackLog(true);
    }
}

void TrackerLogger::info(const LogMessage& message, std::source_location where) {
    if (_switches.info) {
        log("INFO", message, where);
    }
}

void TrackerLogger::notice(const LogMessage& message, std::source_location where) {
    if (_switches.notice) {
        log("NOTICE", message, where);
    }
}

void TrackerLogger::warn(const LogMessage& message, std::source_location where) {
    if (_switches.warn) {
        log("WARNING", message, where);
    }
}

std::string TrackerLogger::findClass(const std::source_location& where) {
    const std::string line = where.line() == 0 ? "null" : std::to_string(where.line());
    return callerName(where.function_name()) + " (" + line + ")";
}

void TrackerLogger::log(std::string_view levelWord, const LogMessage& message,
                        const std::source_location& where) {
    std::string line;
    line.reserve(64 + message.text().size());
    line.append("[").append(levelWord).append("]\t");
    line.append("[").append(_timeSource().toLogText()).append("]\t");
    line.append(findClass(where)).append(":\t");
    line.append(message.text()).append("\t");
    // The sink gets the line before it is moved into the history, which leaves the local string
    // unspecified.
    _sink(line);
    // Dropping the oldest line before adding one keeps the history at no more than MAX_HISTORY
    // lines.
    if (_logArray.size() >= MAX_HISTORY) {
        _logArray.pop_front();
    }
    _logArray.push_back(std::move(line));
}

void TrackerLogger::trackLog(bool isFatal) {
    // The locked pointer keeps the tracker alive until the report has been sent.
    const auto tracker = _tracker.lock();
    // A tracker that logs at a grave level while reporting would report again without end.
    if (tracker == nullptr || _isReporting) {
        return;
    }
    std::string report;
    // The history is read but not cleared, so a second grave message soon after repeats the
    // earlier lines.
    for (const auto& line : _logArray) {
        if (!report.empty()) {
            report.append(REPORT_SEPARATOR);
        }
        report.append(line);
    }
    // The destructor resets the flag even when the tracker throws; a flag left set would silence
    // all later reports.
    struct ReportingScope {
        bool& flag;
        explicit ReportingScope(bool& f) : flag(f) { flag = true; }
        ~ReportingScope() { flag = false; }
    } scope(_isReporting);
    tracker->exception(report, isFatal);
}

} // namespace framework
