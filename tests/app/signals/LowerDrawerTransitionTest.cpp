/*
 * Checks a signal that remembers the status it last carried. Dispatching stores the status first
 * and then calls the listeners by priority, so whoever is called, a plain listener or a command
 * bound through the injector, can read the same status from the signal that it receives as an
 * argument. Each test builds its own signal and collects what was heard as lines of text, whose
 * order is part of the check.
 */
#include "app/signals/drawer/lower/LowerDrawerTransition.h"

#include "platform/inject/Injector.h"
#include "platform/inject/SignalCommandMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using ::testing::ElementsAre;

// A type of its own, so that the injector can map it for the command below. Its address also
// serves as the owner in the listener keys.
struct Seen {
    std::vector<std::string> lines;
};

TEST(LowerDrawerTransition, HoldsNoStatusUntilTheDrawerFirstMoves) {
    LowerDrawerTransition transition;
    EXPECT_EQ(transition.status(), "");
}

TEST(LowerDrawerTransition, ReportsTheLastStatusThroughAnOpenAndAClose) {
    LowerDrawerTransition transition;
    Seen seen;
    transition.add(signals::ListenerKey(&seen, 0), [&](const std::string& status) {
        // Records the argument next to what the signal reports at that moment. If the status were
        // stored after the listeners ran, the second half would lag one step behind.
        seen.lines.push_back(status + " reads " + transition.status());
    });

    transition.dispatch(LowerDrawerTransition::OPEN);
    transition.dispatch(LowerDrawerTransition::OPEN_COMPLETE);
    EXPECT_EQ(transition.status(), "OPEN_COMPLETE");
    // CLOSE is carried and read as CLOSE_COMPLETE, so listeners hear the same text twice during a
    // close.
    transition.dispatch(LowerDrawerTransition::CLOSE);
    EXPECT_EQ(transition.status(), "CLOSE_COMPLETE");
    transition.dispatch(LowerDrawerTransition::CLOSE_COMPLETE);

    EXPECT_THAT(seen.lines, ElementsAre("OPEN reads OPEN", "OPEN_COMPLETE reads OPEN_COMPLETE",
                                        "CLOSE_COMPLETE reads CLOSE_COMPLETE",
                                        "CLOSE_COMPLETE reads CLOSE_COMPLETE"));
}

TEST(LowerDrawerTransition, KeepsTheStatusWhenDispatchedAsAPlainSignal) {
    LowerDrawerTransition transition;
    signals::Signal<const std::string&>& asPlainSignal = transition;
    // The call goes through the base class, so it only stores the status if dispatch is resolved
    // by the object's real type.
    asPlainSignal.dispatch(std::string(LowerDrawerTransition::OPEN_COMPLETE));
    EXPECT_EQ(transition.status(), "OPEN_COMPLETE");
}

TEST(LowerDrawerTransition, CallsListenersByPriority) {
    LowerDrawerTransition transition;
    Seen seen;
    // The low priority is added first, so the order of adding cannot produce the expected result.
    // The second number in the key tells the two listeners of one owner apart.
    transition.add(
        signals::ListenerKey(&seen, 0), [&](const std::string&) { seen.lines.push_back("low"); },
        -1);
    transition.add(
        signals::ListenerKey(&seen, 1), [&](const std::string&) { seen.lines.push_back("high"); },
        5);
    transition.dispatch("OPEN");
    EXPECT_THAT(seen.lines, ElementsAre("high", "low"));
}

// The bound command runs inside the dispatch, before any mediator; it must already see the new
// status when it reads the signal it was injected with.
struct ReadStatusCommand {
    using Dependencies = inject::Deps<Seen, LowerDrawerTransition>;
    // Both dependencies are held by reference, so execute reads the very signal that is being
    // dispatched.
    ReadStatusCommand(Seen& s, LowerDrawerTransition& t) : seen(s), transition(t) {}
    void execute(const std::string& status) {
        seen.lines.push_back(status + "/" + transition.status());
    }
    Seen& seen;
    LowerDrawerTransition& transition;
};

TEST(LowerDrawerTransition, GivesItsBoundCommandTheStatusItCarries) {
    Seen seen;
    inject::Injector injector;
    injector.mapInstance(seen);
    injector.mapSingleton<LowerDrawerTransition>();
    inject::SignalCommandMap commands(injector);
    commands.map<LowerDrawerTransition, ReadStatusCommand>();

    // The signal is fetched anew for each dispatch. The singleton mapping makes both calls reach
    // the one instance that the command is given.
    injector.get<LowerDrawerTransition>().dispatch(LowerDrawerTransition::OPEN);
    injector.get<LowerDrawerTransition>().dispatch(LowerDrawerTransition::OPEN_COMPLETE);

    EXPECT_THAT(seen.lines, ElementsAre("OPEN/OPEN", "OPEN_COMPLETE/OPEN_COMPLETE"));
}

} // namespace
} // namespace app
