// The monkey over the whole app. MONKEY_SEED and MONKEY_EVENTS choose the run (a failure names
// both, to replay it), MONKEY_TRACE_FROM prints the events and the app's log from that number on.

#include "tests/app/monkey/Monkey.h"

#include "tests/app/shell/AppRig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace app::testkit {
namespace {

constexpr long SHORT_RUN = 800;

long long fromEnvironment(const char* name, long long otherwise) {
    const char* value = std::getenv(name);
    return value == nullptr || *value == '\0' ? otherwise : std::atoll(value);
}

// The test run plays a short run of seed 2; `make monkey` plays long runs of many seeds.
TEST(Monkey, PlaysOverEveryScreenAndModalWithoutAFault) {
    if (!AppRig::hasData()) {
        GTEST_SKIP() << "no generated data tree at " << DATA_TREE;
    }
    MonkeyOptions options;
    options.seed = uint64_t(fromEnvironment("MONKEY_SEED", 2));
    options.events = long(fromEnvironment("MONKEY_EVENTS", SHORT_RUN));
    options.traceFrom = long(fromEnvironment("MONKEY_TRACE_FROM", -1));
    const MonkeyReport report = Monkey(options).run();

    std::printf("monkey: seed %llu, %ld events, %.0f s of app time, %d starts, %.1f s of wall "
                "time\nmonkey: states entered:",
                static_cast<unsigned long long>(options.seed), report.events, report.appMs / 1000,
                report.starts, report.wallMs / 1000);
    for (const auto& [name, count] : report.states) {
        std::printf(" %s %d,", name.c_str(), count);
    }
    std::printf("\n");
    ASSERT_TRUE(report.failure.empty())
        << "event " << report.failedAt << " of seed " << options.seed
        << " (replay with MONKEY_SEED=" << options.seed << " MONKEY_EVENTS=" << report.failedAt
        << "): " << report.failure;
    EXPECT_EQ(report.events, options.events);
    // A run of many seeds (make monkey) holds the screens over all of them, not each seed.
    if (options.events < SHORT_RUN || fromEnvironment("MONKEY_SCREENS_OVER_ALL_SEEDS", 0) != 0) {
        return;
    }
    for (const char* screen :
         {"splash", "intro", "home", "painting", "done", "help", "settings", "confirm-art"}) {
        EXPECT_GT(report.states.count(screen), 0u) << screen << " was never entered";
    }
}

} // namespace
} // namespace app::testkit
