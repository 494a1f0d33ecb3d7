#pragma once
// Captures the global logger's lines for a test: while a LogCapture lives, the global logger is a
// TrackerLogger with a fixed date whose lines land here instead of on stderr; the previous logger
// comes back when it goes. Any test linking mt_framework can use it:
//
//     framework::testkit::LogCapture logs;
//     codeUnderTest();
//     EXPECT_EQ(logs.count("CRITICAL"), 1);
//     EXPECT_TRUE(logs.contains("Asset not found: x"));

#include "framework/basis/Log.h"
#include "framework/runtime/TrackerLogger.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework::testkit {

// The date every captured line shows: "Tue Mar 5 09:04:07 GMT+0100 2024".
inline constexpr LocalTime FIXED_TIME{2024, 3, 5, 2, 9, 4, 7, 60};

struct LogLine {
    std::string level;  // "INFO", "WARNING", ...
    std::string caller; // "Class.method (line)"
    std::string message;
    std::string text; // the whole line as written
};

// Splits "[LEVEL]\t[date]\tcaller:\tmessage\t" into its parts.
inline LogLine parseLogLine(std::string_view text) {
    LogLine line;
    line.text = std::string(text);
    const auto levelEnd = text.find("]\t");
    const auto dateEnd = text.find("]\t", levelEnd + 2);
    const auto callerEnd = text.find(":\t", dateEnd + 2);
    if (levelEnd == std::string_view::npos || dateEnd == std::string_view::npos ||
        callerEnd == std::string_view::npos) {
        return line;
    }
    line.level = std::string(text.substr(1, levelEnd - 1));
    line.caller = std::string(text.substr(dateEnd + 2, callerEnd - dateEnd - 2));
    auto message = text.substr(callerEnd + 2);
    if (message.ends_with('\t')) {
        message.remove_suffix(1);
    }
    line.message = std::string(message);
    return line;
}

class LogCapture {
public:
    explicit LogCapture(std::weak_ptr<ITracker> tracker = {}, LevelSwitches switches = {})
        : _lines(std::make_shared<std::vector<LogLine>>()) {
        auto logger = std::make_unique<TrackerLogger>(
            std::move(tracker), switches,
            [lines = _lines](std::string_view text) { lines->push_back(parseLogLine(text)); },
            [] { return FIXED_TIME; });
        _logger = logger.get();
        _previous = setLogger(std::move(logger));
    }
    ~LogCapture() { setLogger(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The installed logger, e.g. to hand it a tracker.
    TrackerLogger& logger() { return *_logger; }

    const std::vector<LogLine>& lines() const { return *_lines; }
    void clear() { _lines->clear(); }

    // Lines at one level ("CRITICAL").
    int count(std::string_view level) const {
        int n = 0;
        for (const auto& line : *_lines) {
            n += line.level == level ? 1 : 0;
        }
        return n;
    }
    // Lines whose message contains `text`.
    int countContaining(std::string_view text) const {
        int n = 0;
        for (const auto& line : *_lines) {
            n += line.message.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    bool contains(std::string_view text) const { return countContaining(text) > 0; }
    // The messages in order, for comparing a whole sequence.
    std::vector<std::string> messages() const {
        std::vector<std::string> result;
        for (const auto& line : *_lines) {
            result.push_back(line.message);
        }
        return result;
    }

private:
    std::shared_ptr<std::vector<LogLine>> _lines;
    TrackerLogger* _logger = nullptr;
    std::unique_ptr<ILogger> _previous;
};

} // namespace framework::testkit
