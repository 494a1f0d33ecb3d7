#pragma once
// The app's logger. Each line goes to the debug output (stderr unless a sink is given) and into
// a history of the last 101 lines; at the three grave levels the whole history, joined by
// " |~| ", goes to the tracker as an exception report (not fatal at CRITICAL, fatal at ERROR and
// FATAL), so a failure in the field arrives with the lines that led to it.
//
// A line: "[LEVEL]\t[Www Mmm D HH:MM:SS GMT+hhmm YYYY]\tClass.method (line):\tmessage\t".
//
// The app's root installs one at start-up; the configuration later hands it the tracker. The
// tracker is held weakly: the logger outlives the context that owns the tracker.

#include "framework/basis/ILogger.h"
#include "framework/runtime/LocalTime.h"
#include "framework/service/ITracker.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace framework {

// One switch per level; a level switched off does nothing at all.
struct LevelSwitches {
    bool debug = true;
    bool info = true;
    bool notice = true;
    bool warn = true;
    bool critical = true;
    bool error = true;
    bool fatal = true;
};

class TrackerLogger : public ILogger {
public:
    // Receives each finished line, without a line break. It must not throw.
    using LineSink = std::function<void(std::string_view line)>;
    using TimeSource = std::function<LocalTime()>;

    static constexpr std::size_t MAX_HISTORY = 101;
    static constexpr std::string_view REPORT_SEPARATOR = " |~| ";

    // An empty sink writes to stderr; an empty time source reads the wall clock.
    explicit TrackerLogger(std::weak_ptr<ITracker> tracker = {}, LevelSwitches switches = {},
                           LineSink sink = {}, TimeSource timeSource = {});

    std::shared_ptr<ITracker> tracker() const { return _tracker.lock(); }
    void setTracker(std::weak_ptr<ITracker> tracker) { _tracker = std::move(tracker); }

    // The kept lines, oldest first.
    const std::deque<std::string>& logArray() const { return _logArray; }

    void critical(const LogMessage& message = {},
                  std::source_location where = std::source_location::current()) override;
    void debug(const LogMessage& message = {},
               std::source_location where = std::source_location::current()) override;
    void error(const LogMessage& message = {},
               std::source_location where = std::source_location::current()) override;
    void fatal(const LogMessage& message = {},
               std::source_location where = std::source_location::current()) override;
    void info(const LogMessage& message = {},
              std::source_location where = std::source_location::current()) override;
    void notice(const LogMessage& message = {},
                std::source_location where = std::source_location::current()) override;
    void warn(const LogMessage& message = {},
              std::source_location where = std::source_location::current()) override;

    // The caller text of a line: "Class.method (line)". Namespaces, return type, template
    // arguments and parameters are left out; a constructor gives the class alone. Where no class
    // can be told (a free function, a lambda) the name reads "null", and so does a missing line.
    static std::string findClass(const std::source_location& where);

protected:
    // Writes one line and keeps it.
    void log(std::string_view levelWord, const LogMessage& message,
             const std::source_location& where);
    // Sends the history to the tracker, when there is one.
    void trackLog(bool isFatal);

private:
    std::weak_ptr<ITracker> _tracker;
    LevelSwitches _switches;
    LineSink _sink;
    TimeSource _timeSource;
    std::deque<std::string> _logArray;
    bool _isReporting = false;
};

} // namespace framework
