/*
 * Checks that a DirectCommandMap makes a command through the injector, runs it at once with the
 * given payload and destroys it at the right time. Asynchronous commands decide their own end by
 * calling release, either inside execute or later, and their destructors write to the Journal so
 * that the moment shows.
 */
#include "platform/inject/DirectCommandMap.h"

#include "platform/inject/AsyncCommand.h"
#include "tests/platform/inject/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace inject {
namespace {

using ::testing::ElementsAre;
using testkit::Journal;

struct KeyCommand {
    using Dependencies = Deps<Journal>;
    explicit KeyCommand(Journal& j) : journal(j) {}
    void execute(unsigned key) { journal.add("key " + std::to_string(key)); }
    Journal& journal;
};

// Content steps: each releases itself and only then calls back, and the callback runs the
// next step through the same map.
template <int N> struct ContentStep : AsyncCommand {
    using Dependencies = Deps<Journal>;
    explicit ContentStep(Journal& j) : journal(j) {}
    ~ContentStep() override { journal.add("step " + std::to_string(N) + " gone"); }
    void execute(const std::string& folder, const std::function<void()>& onDone) {
        journal.add("step " + std::to_string(N) + " in " + folder);
        // The object is still inside its own execute here, so release may only mark it as
        // finished. The map destroys it after execute returns.
        release();
        onDone();
    }
    Journal& journal;
};

TEST(DirectCommandMap, ExecutesACommandNowWithThePayload) {
    Injector injector;
    Journal journal;
    injector.mapInstance(journal);
    DirectCommandMap commands(injector);
    commands.execute<KeyCommand>(0x1000016U);
    // 0x1000016 is 16777216 + 22, printed in decimal as 16777238.
    EXPECT_THAT(journal.lines, ElementsAre("key 16777238"));
}

TEST(DirectCommandMap, KeepsAReleasedCommandUntilItsExecuteReturns) {
    Injector injector;
    Journal journal;
    injector.mapInstance(journal);
    DirectCommandMap commands(injector);

    commands.execute<ContentStep<1>>(std::string("gfx"), std::function<void()>([&] {
                                         commands.execute<ContentStep<2>>(
                                             std::string("gfx"),
                                             std::function<void()>([&] { journal.add("done"); }));
                                     }));

    // Step 2 runs inside the callback of step 1, so its execute returns first and it goes first.
    // Both outlive "done", which is written in the innermost call.
    EXPECT_THAT(journal.lines, ElementsAre("step 1 in gfx", "step 2 in gfx", "done", "step 2 gone",
                                           "step 1 gone"));
}

struct Waiter : AsyncCommand {
    using Dependencies = Deps<Journal>;
    explicit Waiter(Journal& j) : journal(j) {}
    ~Waiter() override { journal.add("waiter gone"); }
    // Writes to the caller's pointer, which works only because the map passes the payload on by
    // reference.
    void execute(AsyncCommand*& heldOrNull) { heldOrNull = this; }
    Journal& journal;
};

TEST(DirectCommandMap, DestroysAnAsynchronousCommandWhenItReleasesLater) {
    Injector injector;
    Journal journal;
    injector.mapInstance(journal);
    DirectCommandMap commands(injector);
    AsyncCommand* held = nullptr;

    commands.execute<Waiter>(held);
    EXPECT_TRUE(journal.lines.empty());

    // With no execute running, release destroys the command before it returns, so held must not be
    // used after this.
    held->release();
    EXPECT_THAT(journal.lines, ElementsAre("waiter gone"));
}

} // namespace
} // namespace inject
