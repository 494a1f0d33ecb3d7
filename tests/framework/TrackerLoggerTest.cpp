/*
 * Most tests build a logger whose sink and clock belong to a fixture, log through it, and compare
 * the written lines, the kept history and what a recording tracker received. A line goes to the
 * sink and into a bounded history; a grave level then sends that whole history to the tracker. One
 * table of levels drives the loops that check each level alike. The remaining tests cover the date
 * text, the replaceable global log and the conversion of values to message text.
 */
#include "framework/runtime/TrackerLogger.h"

#include "framework/basis/Log.h"
#include "framework/basis/NoneLogger.h"
#include "framework/service/RecordingTracker.h"
#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

using framework::LevelSwitches;
using framework::LocalTime;
using framework::RecordingTracker;
using framework::TrackerLogger;
using framework::testkit::FIXED_TIME;

namespace {

// A logger whose lines are kept in `lines`, with the fixed date.
struct LoggerFixture {
    // The sink made below appends here through the fixture's address, so the fixture must be
    // declared before the logger and outlive it.
    std::vector<std::string> lines;
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();

    // The logger starts with an empty tracker pointer; the fixture's own tracker receives nothing
    // until a test passes it to setTracker.
    std::unique_ptr<TrackerLogger> make(LevelSwitches switches = {}) {
        return std::make_unique<TrackerLogger>(
            std::weak_ptr<framework::ITracker>{}, switches,
            [this](std::string_view line) { lines.emplace_back(line); }, [] { return FIXED_TIME; });
    }
};

// The text form of FIXED_TIME in brackets; the two have to change together.
const std::string DATE = "[Tue Mar 5 09:04:07 GMT+0100 2024]";

struct Level {
    const char* word;
    std::function<void(TrackerLogger&)> call;
    // Whether the tracker is called at all. When it is not, isFatal is never compared.
    bool isReported;
    bool isFatal;
};

std::vector<Level> allLevels() {
    // Each call leaves the message out, so the default argument is tested too. Of the three
    // reported levels CRITICAL is the one that is not fatal; ERROR counts as fatal just like
    // FATAL.
    return {
        {"DEBUG", [](TrackerLogger& l) { l.debug(); }, false, false},
        {"INFO", [](TrackerLogger& l) { l.info(); }, false, false},
        {"NOTICE", [](TrackerLogger& l) { l.notice(); }, false, false},
        {"WARNING", [](TrackerLogger& l) { l.warn(); }, false, false},
        {"CRITICAL", [](TrackerLogger& l) { l.critical(); }, true, false},
        {"ERROR", [](TrackerLogger& l) { l.error(); }, true, true},
        {"FATAL", [](TrackerLogger& l) { l.fatal(); }, true, true},
    };
}

// Switches off the one level whose word matches: "INFO" gives info = false and leaves the other
// six on. A word that matches none leaves them all on.
LevelSwitches onlyOff(const std::string& word) {
    LevelSwitches s;
    s.debug = word != "DEBUG";
    s.info = word != "INFO";
    s.notice = word != "NOTICE";
    s.warn = word != "WARNING";
    s.critical = word != "CRITICAL";
    s.error = word != "ERROR";
    s.fatal = word != "FATAL";
    return s;
}

class Caller {
public:
    explicit Caller(TrackerLogger& logger) { logger.info("made"); }
    void work(TrackerLogger& logger) { logger.warn("working"); }
};

} // namespace

TEST(TrackerLogger, WritesTheLevelTheDateTheCallerAndTheMessageSeparatedByTabs) {
    LoggerFixture f;
    auto logger = f.make();
    // Has to stay directly above the logging call, because the expected caller text contains that
    // call's line number.
    const int line = __LINE__ + 1;
    logger->notice("Boot started");
    ASSERT_EQ(f.lines.size(), 1u);
    // The caller is the class that the TEST macro generates, named suite_test_Test, with its
    // method TestBody. A tab also follows the message, at the very end of the line.
    EXPECT_EQ(f.lines[0],
              "[NOTICE]\t" + DATE +
                  "\tTrackerLogger_WritesTheLevelTheDateTheCallerAndTheMessageSeparatedByTabs_Test."
                  "TestBody (" +
                  std::to_string(line) + "):\tBoot started\t");
    EXPECT_EQ(logger->logArray().back(), f.lines[0]);
}

TEST(TrackerLogger, WritesEachLevelWordAndAnEmptyMessageByDefault) {
    for (const auto& level : allLevels()) {
        SCOPED_TRACE(level.word);
        LoggerFixture f;
        auto logger = f.make();
        level.call(*logger);
        ASSERT_EQ(f.lines.size(), 1u);
        const auto& text = f.lines[0];
        EXPECT_TRUE(text.starts_with(std::string("[") + level.word + "]\t" + DATE + "\t"));
        // The bracket and colon close the caller; the two tabs with nothing between them are the
        // empty message.
        EXPECT_TRUE(text.ends_with("):\t\t"));
    }
}

TEST(TrackerLogger, NamesTheCallingClassAndMethodOrTheClassAloneInAConstructor) {
    LoggerFixture f;
    auto logger = f.make();
    Caller caller(*logger);
    caller.work(*logger);
    ASSERT_EQ(f.lines.size(), 2u);
    // The tab before the name and the bracket right after it rule out a form such as
    // "Caller.Caller (".
    EXPECT_NE(f.lines[0].find("\tCaller ("), std::string::npos) << f.lines[0];
    EXPECT_NE(f.lines[1].find("\tCaller.work ("), std::string::npos) << f.lines[1];
}

TEST(TrackerLogger, KeepsTheLast101Lines) {
    LoggerFixture f;
    auto logger = f.make();
    for (int i = 1; i <= 150; ++i) {
        logger->info(i);
        if (i == 102) {
            EXPECT_EQ(logger->logArray().size(), 101u);
            EXPECT_TRUE(logger->logArray().front().ends_with(":\t2\t"));
        }
    }
    ASSERT_EQ(logger->logArray().size(), 101u);
    // After 150 lines the oldest kept is 150 - 101 + 1 = 50. The tab in front of the number keeps
    // "150" from matching "50".
    EXPECT_TRUE(logger->logArray().front().ends_with(":\t50\t"));
    EXPECT_TRUE(logger->logArray().back().ends_with(":\t150\t"));
    // The limit applies to the history alone; the sink has received every line.
    EXPECT_EQ(f.lines.size(), 150u);
}

TEST(TrackerLogger, ALevelSwitchedOffWritesKeepsAndReportsNothing) {
    for (const auto& level : allLevels()) {
        SCOPED_TRACE(level.word);
        LoggerFixture f;
        auto logger = f.make(onlyOff(level.word));
        logger->setTracker(f.tracker);
        level.call(*logger);
        EXPECT_TRUE(f.lines.empty());
        EXPECT_TRUE(logger->logArray().empty());
        EXPECT_TRUE(f.tracker->exceptions.empty());
        logger->info("other levels still write");
        // The extra info line is written unless INFO is itself the level switched off. The
        // std::string makes this compare text instead of pointers.
        EXPECT_EQ(f.lines.size(), level.word == std::string("INFO") ? 0u : 1u);
    }
}

TEST(TrackerLogger, ReportsTheWholeHistoryAtTheGraveLevelsOnly) {
    for (const auto& level : allLevels()) {
        SCOPED_TRACE(level.word);
        LoggerFixture f;
        auto logger = f.make();
        logger->setTracker(f.tracker);
        // This level is not reported by itself, yet its line must turn up in the report that a
        // later grave line sets off.
        logger->info("first");
        level.call(*logger);
        if (!level.isReported) {
            EXPECT_TRUE(f.tracker->exceptions.empty());
            continue;
        }
        ASSERT_EQ(f.tracker->exceptions.size(), 1u);
        EXPECT_EQ(f.tracker->exceptions[0].message, f.lines[0] + " |~| " + f.lines[1]);
        EXPECT_EQ(f.tracker->exceptions[0].isFatal, level.isFatal);
    }
}

TEST(TrackerLogger, KeepsLinesLoggedBeforeATrackerForTheNextReport) {
    LoggerFixture f;
    auto logger = f.make();
    // With no tracker set the line is still written and kept, so the first report after setTracker
    // starts with it.
    logger->critical("too early");
    logger->setTracker(f.tracker);
    EXPECT_EQ(logger->tracker(), f.tracker);
    logger->critical("reported");
    logger->error("again");
    ASSERT_EQ(f.tracker->exceptions.size(), 2u);
    EXPECT_EQ(f.tracker->exceptions[0].message, f.lines[0] + " |~| " + f.lines[1]);
    EXPECT_FALSE(f.tracker->exceptions[0].isFatal);
    // A report does not clear the history.
    EXPECT_EQ(f.tracker->exceptions[1].message,
              f.lines[0] + " |~| " + f.lines[1] + " |~| " + f.lines[2]);
    EXPECT_TRUE(f.tracker->exceptions[1].isFatal);
}

TEST(TrackerLogger, SendsNothingOnceTheTrackerIsGone) {
    LoggerFixture f;
    auto logger = f.make();
    logger->setTracker(f.tracker);
    // The fixture was the only owner and the logger does not keep the tracker alive, so this
    // destroys it. Logging must then go on without a report.
    f.tracker.reset();
    logger->fatal("no tracker any more");
    EXPECT_EQ(logger->tracker(), nullptr);
    EXPECT_EQ(f.lines.size(), 1u);
}

namespace {

// A faulty tracker that logs gravely while it reports.
class LoggingTracker : public RecordingTracker {
public:
    explicit LoggingTracker(TrackerLogger& logger) : _logger(logger) {}
    // Records first and then logs at a reported level from inside the report. If the logger
    // reported that line as well, the two would call each other without end.
    void exception(std::string_view message, bool isFatal) override {
        RecordingTracker::exception(message, isFatal);
        _logger.critical("while reporting");
    }

private:
    TrackerLogger& _logger;
};

} // namespace

TEST(TrackerLogger, DoesNotReportAgainWhileATrackerReportLogsGravely) {
    LoggerFixture f;
    auto logger = f.make();
    auto tracker = std::make_shared<LoggingTracker>(*logger);
    logger->setTracker(tracker);
    logger->error("boom");
    EXPECT_EQ(tracker->exceptions.size(), 1u);
    // "boom" and the line logged during its report are both written; only the second report is
    // held back.
    EXPECT_EQ(f.lines.size(), 2u);
    // The block lasts no longer than the report itself, so the next grave line is reported again.
    logger->error("boom again");
    EXPECT_EQ(tracker->exceptions.size(), 2u);
}

TEST(LocalTime, ReadsAsWeekdayMonthDayTimeZoneAndYear) {
    struct Case {
        LocalTime time;
        const char* text;
    };
    // The fields are year, month from 1, day, weekday from 0 for Sunday, hour, minute, second and
    // the zone offset in minutes. An offset of 330 is 5 h 30 min and reads +0530; -300 reads
    // -0500. Clock fields are padded to two digits, the day is not.
    const Case cases[] = {
        {FIXED_TIME, "Tue Mar 5 09:04:07 GMT+0100 2024"},
        {{1999, 12, 31, 5, 23, 59, 59, -300}, "Fri Dec 31 23:59:59 GMT-0500 1999"},
        {{2025, 1, 12, 0, 0, 0, 0, 330}, "Sun Jan 12 00:00:00 GMT+0530 2025"},
        {{2023, 7, 1, 6, 12, 30, 5, 0}, "Sat Jul 1 12:30:05 GMT+0000 2023"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.toLogText(), c.text);
    }
}

TEST(GlobalLog, StartsDiscardingAndCanBeReplacedAndRestored) {
    // The global log is shared by the whole test program, so this holds only while every earlier
    // test has put back what it replaced.
    EXPECT_NE(dynamic_cast<framework::NoneLogger*>(&framework::log()), nullptr);
    {
        framework::testkit::LogCapture logs;
        const int line = __LINE__ + 1;
        framework::log().warn("captured");
        EXPECT_EQ(logs.count("WARNING"), 1);
        EXPECT_EQ(logs.messages(), std::vector<std::string>{"captured"});
        EXPECT_EQ(logs.lines()[0].caller,
                  "GlobalLog_StartsDiscardingAndCanBeReplacedAndRestored_Test.TestBody (" +
                      std::to_string(line) + ")");
    }
    // The capture went out of scope with the block above, and that restored the former logger.
    EXPECT_NE(dynamic_cast<framework::NoneLogger*>(&framework::log()), nullptr);
    // Passing null installs a discarding logger, so log() still has an object to refer to. The
    // replaced logger is handed back to the caller.
    auto previous = framework::setLogger(nullptr);
    EXPECT_NE(dynamic_cast<framework::NoneLogger*>(previous.get()), nullptr);
    EXPECT_NE(dynamic_cast<framework::NoneLogger*>(&framework::log()), nullptr);
}

TEST(LogMessage, WritesValuesInTheirTextForm) {
    struct Case {
        framework::LogMessage message;
        const char* text;
    };
    const std::string owned = "owned";
    // Each kind of value must reach its own conversion: true is not 1, 'x' is not its character
    // code and nullptr is not an empty text. A whole double drops its fraction, and 0.1f must not
    // show the extra digits it would gain when widened to double.
    const Case cases[] = {
        {{}, ""},       {"text", "text"}, {owned, "owned"},  {std::string_view("view"), "view"},
        {42, "42"},     {-7L, "-7"},      {7.5, "7.5"},      {3.0, "3"},
        {true, "true"}, {false, "false"}, {nullptr, "null"}, {'x', "x"},
        {0.1f, "0.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.message.text(), c.text);
    }
}
