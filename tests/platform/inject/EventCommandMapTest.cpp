/*
 * Checks that an EventCommandMap listens on the EventBus it finds in the injector and runs a
 * command for each matching event. A mapping made with a payload type also requires the event to
 * carry that type and passes the command the payload instead of the event. The fixture wires
 * journal, bus and injector together before the map is built.
 */
#include "platform/inject/EventCommandMap.h"

#include "tests/platform/inject/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace inject {
namespace {

using ::testing::ElementsAre;
using testkit::Journal;

struct StoreChange {
    std::string key;
    double value = 0;
};

struct EventCommand {
    using Dependencies = Deps<Journal>;
    explicit EventCommand(Journal& j) : journal(j) {}
    void execute(const Event& event) { journal.add("event " + event.type); }
    Journal& journal;
};

struct StoreCommand {
    using Dependencies = Deps<Journal>;
    explicit StoreCommand(Journal& j) : journal(j) {}
    void execute(const StoreChange& change) {
        // The cast drops the decimals: 1.0 is written as "1", where to_string on a double would
        // give "1.000000".
        journal.add(change.key + " " + std::to_string(static_cast<int>(change.value)));
    }
    Journal& journal;
};

class EventCommandMapTest : public ::testing::Test {
protected:
    // The map finds the bus in the injector as it is made.
    Injector& wired() {
        injector.mapInstance(journal);
        injector.mapInstance(bus);
        return injector;
    }

    Journal journal;
    EventBus bus;
    Injector injector;
    // Has to stay the last member. Its initialiser calls wired(), which uses the journal, bus and
    // injector, and members are built in the order they are declared.
    EventCommandMap commands{wired()};
};

TEST_F(EventCommandMapTest, RunsTheCommandForEventsOfItsTypeOnly) {
    commands.map<EventCommand>("context3DCreate");
    bus.dispatch(Event{"context3DCreate", {}});
    bus.dispatch(Event{"other", {}});
    EXPECT_THAT(journal.lines, ElementsAre("event context3DCreate"));

    EXPECT_TRUE(commands.unmap<EventCommand>("context3DCreate"));
    bus.dispatch(Event{"context3DCreate", {}});
    EXPECT_THAT(journal.lines, ElementsAre("event context3DCreate"));
}

TEST_F(EventCommandMapTest, GivesATypedCommandThePayloadAndSkipsEventsCarryingAnotherOne) {
    commands.map<StoreCommand, StoreChange>("SET");
    bus.dispatch(Event{"SET", StoreChange{"VOLUME", 1}});
    // The type matches but the payload is an int, so the command is skipped, as it is for the
    // empty payload after it.
    bus.dispatch(Event{"SET", 42});
    bus.dispatch(Event{"SET", {}});
    EXPECT_THAT(journal.lines, ElementsAre("VOLUME 1"));
}

TEST_F(EventCommandMapTest, OnceOnlyMappingWaitsForAMatchingPayload) {
    commands.mapOnce<StoreCommand, StoreChange>("SET");
    // A skipped event does not use up the single run. The next event does, and the VOLUME event
    // after that finds no mapping.
    bus.dispatch(Event{"SET", 42});
    bus.dispatch(Event{"SET", StoreChange{"ACTIVE_LOCALE", 0}});
    bus.dispatch(Event{"SET", StoreChange{"VOLUME", 1}});
    EXPECT_THAT(journal.lines, ElementsAre("ACTIVE_LOCALE 0"));
    // The map takes its listener off the bus once the single run is spent.
    EXPECT_FALSE(bus.hasListener("SET"));
}

TEST_F(EventCommandMapTest, RunsItsCommandsBeforeTheBusesOtherListeners) {
    bus.addListener(
        "SET", signals::ListenerKey(&journal, 0), [this](const Event&) { journal.add("listener"); },
        10);
    // Mapped after a listener that was added with priority 10, yet the command still runs first.
    commands.map<EventCommand>("SET");
    bus.dispatch(Event{"SET", {}});
    EXPECT_THAT(journal.lines, ElementsAre("event SET", "listener"));
}

} // namespace
} // namespace inject
