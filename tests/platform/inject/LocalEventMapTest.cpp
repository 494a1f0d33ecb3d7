/*
 * Checks that a LocalEventMap keeps track of the listeners added through it, on an event bus and
 * on typed signals alike, and drops them together on unmapListeners or when it is destroyed. The
 * fixture owns the bus, the signals and the journal, and its dispatchAll fires all of them, so a
 * listener left behind would show as an extra line.
 */
#include "platform/inject/LocalEventMap.h"

#include "tests/platform/inject/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace inject {
namespace {

using ::testing::ElementsAre;
using testkit::Journal;

struct Fixture {
    Journal journal;
    EventBus bus;
    signals::Signal<std::string> toolChanged;
    signals::Signal<> handleClicked;

    // The listeners capture this fixture, so it has to outlive the map; the tests declare it
    // first.
    void mapAll(LocalEventMap& events) {
        events.mapListener("SET", [this](const Event& e) {
            const int* value = e.payloadOrNull<int>();
            journal.add("SET " + (value == nullptr ? std::string("?") : std::to_string(*value)));
        });
        events.mapListener(toolChanged, [this](std::string id) { journal.add("tool " + id); });
        events.mapListener(handleClicked, [this] { journal.add("click"); });
    }
    void dispatchAll() {
        bus.dispatch(Event{"SET", 3});
        // Nothing listens for this type, so it must leave no line.
        bus.dispatch(Event{"OTHER", 4});
        toolChanged.dispatch("brush");
        handleClicked.dispatch();
    }
};

TEST(LocalEventMap, DropsItsBusAndSignalListenersTogether) {
    Fixture f;
    LocalEventMap events(f.bus);
    f.mapAll(events);
    f.dispatchAll();
    EXPECT_THAT(f.journal.lines, ElementsAre("SET 3", "tool brush", "click"));

    events.unmapListeners();
    f.dispatchAll();
    // The same three lines as before: the second round of dispatches reached no listener.
    EXPECT_THAT(f.journal.lines, ElementsAre("SET 3", "tool brush", "click"));
    EXPECT_FALSE(f.bus.hasListener("SET"));
}

TEST(LocalEventMap, DropsItsListenersWhenDestroyed) {
    Fixture f;
    {
        LocalEventMap events(f.bus);
        f.mapAll(events);
    }
    f.dispatchAll();
    EXPECT_TRUE(f.journal.lines.empty());
}

TEST(LocalEventMap, UnmappingFromWithinAListenerStopsTheRestOfThatDispatch) {
    Fixture f;
    LocalEventMap events(f.bus);
    events.mapListener(f.handleClicked, [&] {
        f.journal.add("first");
        // Unmaps while the signal is still going through its listeners. The second listener was
        // due in this same dispatch and must be skipped.
        events.unmapListeners();
    });
    events.mapListener(f.handleClicked, [&] { f.journal.add("second"); });
    f.handleClicked.dispatch();
    f.handleClicked.dispatch();
    EXPECT_THAT(f.journal.lines, ElementsAre("first"));
}

} // namespace
} // namespace inject
