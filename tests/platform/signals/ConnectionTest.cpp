/*
 * Checks that a listener stays on its signal for as long as the handle that connecting returns.
 * The tests end a handle by scope, assignment, reset or an explicit disconnect, then dispatch
 * again and read a call count to see whether the listener was still reached. Handle and signal may
 * go in either order, so some tests destroy the signal first and use the handle afterwards.
 */
#include "platform/signals/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using signals::Connection;
using signals::ConnectionList;
using signals::ListenerKey;
using signals::Signal;

struct Counter {
    int calls = 0;
    void onValue(int) { ++calls; }
};

TEST(Connection, RemovesItsListenerWhenItGoes) {
    Signal<int> signal;
    Counter counter;
    {
        Connection c = signal.connect(&counter, &Counter::onValue);
        signal.dispatch(1);
        EXPECT_TRUE(c.isConnected());
    }
    signal.dispatch(2);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(Connection, IsCutWhenItsSignalGoesFirst) {
    Counter counter;
    Connection c;
    {
        Signal<int> signal;
        c = signal.connect(&counter, &Counter::onValue);
        signal.dispatch(1);
    }
    EXPECT_FALSE(c.isConnected());
    // The signal is already destroyed here, so this call must do nothing rather than reach for it.
    c.disconnect();
    EXPECT_EQ(counter.calls, 1);
}

TEST(Connection, MovedConnectionKeepsTheListenerAndAReplacedOneReleasesIt) {
    Signal<int> signal;
    Counter a;
    Counter b;
    Connection first = signal.connect(&a, &Counter::onValue);
    Connection moved = std::move(first);
    signal.dispatch(1);
    EXPECT_EQ(a.calls, 1);

    // The right side registers b first; the assignment then gives up the hold on a, so dispatch(2)
    // reaches b alone.
    moved = signal.connect(&b, &Counter::onValue);
    signal.dispatch(2);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
}

// An owner that connects its listener again (a once-only one added anew after each call, a
// listener put back after a pause) keeps it: the signal held the key once already.
TEST(Connection, ConnectingTheHeldListenerAnewKeepsIt) {
    Signal<int> signal;
    Counter counter;
    Connection c = signal.connect(&counter, &Counter::onValue);
    // The new handle is made while c still holds the old one for the same key. Letting the old one
    // go must not take the listener along, or the count would be 0.
    c = signal.connect(&counter, &Counter::onValue);
    signal.dispatch(1);
    EXPECT_EQ(counter.calls, 1);

    int owner = 0;
    int onceCalls = 0;
    Connection once;
    std::function<void(int)> again = [&](int) {
        ++onceCalls;
        // This replaces the handle of the call that is still running. The new registration waits
        // for the next dispatch, so dispatch(2) and dispatch(3) give one call each.
        once = signal.connectOnce(ListenerKey(&owner, 0), again);
    };
    once = signal.connectOnce(ListenerKey(&owner, 0), again);
    signal.dispatch(2);
    signal.dispatch(3);
    EXPECT_EQ(onceCalls, 2);
    EXPECT_EQ(signal.numListeners(), 2u);
}

TEST(Connection, DisconnectingDuringADispatchStopsLaterCalls) {
    Signal<int> signal;
    int owner = 0;
    int laterCalls = 0;
    // Declared ahead of the first listener, which captures it and destroys the connection during
    // dispatch(1), before the later listener has its turn.
    std::optional<Connection> later;
    Connection first = signal.connect(ListenerKey(&owner, 1), [&](int) { later.reset(); });
    later = signal.connect(ListenerKey(&owner, 2), [&](int) { ++laterCalls; });
    signal.dispatch(1);
    signal.dispatch(2);
    EXPECT_EQ(laterCalls, 0);
}

TEST(Connection, OnceListenerRunsOnceAndItsConnectionStaysHarmless) {
    Signal<int> signal;
    Counter counter;
    Connection c = signal.connectOnce(&counter, &Counter::onValue);
    signal.dispatch(1);
    signal.dispatch(2);
    EXPECT_EQ(counter.calls, 1);
    c.disconnect();
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(ConnectionList, ReleasesEveryListenerOfItsOwnerTogether) {
    Signal<int> numbers;
    Signal<> pings;
    int pinged = 0;
    Counter counter;
    {
        ConnectionList connections;
        connections += numbers.connect(&counter, &Counter::onValue);
        connections += pings.connect(ListenerKey(&pinged, 0), [&] { ++pinged; });
        numbers.dispatch(1);
        pings.dispatch();
        EXPECT_EQ(connections.size(), 2u);
    }
    numbers.dispatch(2);
    pings.dispatch();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(pinged, 1);
}

TEST(ConnectionList, OutlivesSignalsThatGoFirst) {
    ConnectionList connections;
    Counter counter;
    auto signal = std::make_unique<Signal<int>>();
    connections += signal->connect(&counter, &Counter::onValue);
    // Leaves the list holding a connection whose signal is gone; clear() must still empty it.
    signal.reset();
    connections.clear();
    EXPECT_EQ(connections.size(), 0u);
}

} // namespace
