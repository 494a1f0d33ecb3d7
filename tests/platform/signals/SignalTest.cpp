/*
 * Pins down the rules of a signal: the order of calls, what makes two listeners the same, and what
 * happens when the set of listeners changes while a dispatch runs. Listeners append to a log and
 * the tests compare the whole log, so a missing, extra or misplaced call shows up. A listener is
 * identified by an owner's address together with a member function or a tag, and adding, removing
 * and looking up all go by that identity. Removals take effect at once, even for dispatches
 * already under way, while additions wait for the next dispatch.
 */
#include "platform/signals/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using signals::ListenerKey;
using signals::Signal;

// A listener object whose member functions record what they were called with.
struct Recorder {
    // Not owned, and dereferenced by both member functions without a check, so it must be set
    // before a dispatch reaches this object.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void onOther(int v) { log->push_back(name + "-other:" + std::to_string(v)); }
};

// Listeners keyed by tag that append their tag to one shared log.
struct TagLog {
    Signal<int> signal;
    std::vector<std::string> log;
    // Only its address matters, as the owner half of the keys; the value is never read.
    int tagOwner = 0;

    ListenerKey key(std::size_t tag) const { return ListenerKey(&tagOwner, tag); }
    void add(std::size_t tag, int priority = 0) {
        // The closure keeps this, and the keys keep the address of tagOwner, so a TagLog must stay
        // where it is once listeners are added.
        signal.add(
            key(tag), [this, tag](int) { log.push_back(std::to_string(tag)); }, priority);
    }
};

TEST(Signal, CallsListenersFromHighestPriorityAndEqualOnesInOrderAdded) {
    TagLog t;
    struct Case {
        std::size_t tag;
        int priority;
    };
    // Priority 5 comes first with 2 and 5, then priority 0 with 1, 3 and 6, then 4 with -2; within
    // a priority the order of adding decides.
    for (Case c : {Case{1, 0}, Case{2, 5}, Case{3, 0}, Case{4, -2}, Case{5, 5}, Case{6, 0}}) {
        t.add(c.tag, c.priority);
    }
    t.signal.dispatch(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"2", "5", "1", "3", "6", "4"}));
}

TEST(Signal, PassesItsArgumentsToEveryListener) {
    Signal<int, std::string> signal;
    std::vector<std::string> got;
    int owner = 0;
    signal.add(ListenerKey(&owner, 1),
               [&](int n, std::string s) { got.push_back(s + std::to_string(n)); });
    signal.add(ListenerKey(&owner, 2),
               [&](int n, std::string s) { got.push_back(std::to_string(n) + s); });
    signal.dispatch(7, "x");
    EXPECT_EQ(got, (std::vector<std::string>{"x7", "7x"}));
}

TEST(Signal, HoldsAListenerAddedTwiceOnce) {
    std::vector<std::string> log;
    Recorder r{&log, "r"};
    Signal<int> signal;
    signal.add(&r, &Recorder::onValue);
    signal.add(&r, &Recorder::onValue, 10); // same identity: ignored, priority included
    // Ignored as well: it does not turn the lasting listener into a once-only one, which is why
    // one listener is still held after the dispatch.
    signal.addOnce(&r, &Recorder::onValue);
    signal.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r:1"}));
    EXPECT_EQ(signal.numListeners(), 1u);

    TagLog t;
    t.add(9);
    t.add(9);
    t.signal.dispatch(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"9"}));
}

TEST(Signal, RemovesByObjectAndMemberLeavingOtherIdentities) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Recorder b{&log, "b"};
    Signal<int> signal;
    signal.add(&a, &Recorder::onValue);
    signal.add(&a, &Recorder::onOther);
    signal.add(&b, &Recorder::onValue);

    EXPECT_TRUE(signal.remove(&a, &Recorder::onValue));
    EXPECT_FALSE(signal.remove(&a, &Recorder::onValue)); // not held any more
    signal.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a-other:2", "b:2"}));
    EXPECT_FALSE(signal.has(ListenerKey(&a, &Recorder::onValue)));
    EXPECT_TRUE(signal.has(ListenerKey(&b, &Recorder::onValue)));
}

TEST(Signal, RemovesByObjectAndTag) {
    TagLog t;
    int otherOwner = 0;
    t.add(1);
    t.add(2);
    // Same tag as key(1) but another owner, so removing key(1) must leave this one in place.
    t.signal.add(ListenerKey(&otherOwner, 1), [&](int) { t.log.push_back("other1"); });

    EXPECT_TRUE(t.signal.remove(t.key(1)));
    t.signal.dispatch(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"2", "other1"}));
}

TEST(Signal, AddOnceListenerRunsForOneDispatchOnly) {
    TagLog t;
    t.signal.addOnce(t.key(1), [&](int v) { t.log.push_back("once" + std::to_string(v)); });
    t.add(2);
    t.signal.dispatch(1);
    t.signal.dispatch(2);
    EXPECT_EQ(t.log, (std::vector<std::string>{"once1", "2", "2"}));
    EXPECT_FALSE(t.signal.has(t.key(1)));
}

TEST(Signal, AddOnceListenerIsNotCalledAgainByANestedDispatch) {
    Signal<int> signal;
    int owner = 0;
    std::vector<int> calls;
    // The listener must count as spent before its call begins. Were it still held during the call,
    // the nested dispatch(2) would reach it and the log would read 1, 2.
    signal.addOnce(ListenerKey(&owner, 1), [&](int v) {
        calls.push_back(v);
        if (v == 1) {
            signal.dispatch(2);
        }
    });
    signal.dispatch(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(Signal, RemoveAllSilencesEveryListenerAlsoDuringADispatch) {
    TagLog t;
    t.add(1);
    t.add(2);
    t.signal.removeAll();
    t.signal.dispatch(0);
    EXPECT_TRUE(t.log.empty());
    EXPECT_EQ(t.signal.numListeners(), 0u);

    t.signal.add(t.key(3), [&](int) {
        t.log.push_back("3");
        // Drops the running listener as well as tag 4, which has not had its turn. The second
        // dispatch therefore finds nobody, and the log keeps its single 3.
        t.signal.removeAll();
    });
    t.add(4);
    t.signal.dispatch(0);
    t.signal.dispatch(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"3"}));
}

TEST(Signal, ListenerRemovedDuringADispatchIsNotCalledAfterItsRemoval) {
    TagLog t;
    t.signal.add(t.key(1), [&](int) {
        t.log.push_back("1");
        // Tag 3 comes later in this same dispatch, so it must be checked again at its turn and not
        // merely when the dispatch starts.
        t.signal.remove(t.key(3));
    });
    t.add(2);
    t.add(3);
    t.signal.dispatch(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"1", "2"}));
}

TEST(Signal, ListenerCanRemoveItselfDuringItsOwnCall) {
    TagLog t;
    std::string captured = "kept alive";
    // The string is captured by value and lives inside the closure, so reading it after the
    // removal fails if the signal destroys the closure while it is running.
    t.signal.add(t.key(1), [&t, captured](int) {
        t.signal.remove(t.key(1));
        t.log.push_back(captured); // its closure is still intact after removing itself
    });
    t.add(2);
    t.signal.dispatch(0);
    t.signal.dispatch(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"kept alive", "2", "2"}));
}

TEST(Signal, ListenerAddedDuringADispatchIsFirstCalledByTheNextOne) {
    TagLog t;
    t.signal.add(t.key(1), [&](int) {
        t.log.push_back("1");
        t.add(5, 100); // higher priority than everything: still waits for the next dispatch
    });
    t.add(2);
    t.signal.dispatch(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(t.signal.has(t.key(5)));

    t.log.clear();
    // Tag 1 runs again and adds tag 5 once more, but that key is already held, so the order is
    // simply 5, 1, 2.
    t.signal.dispatch(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"5", "1", "2"}));
}

TEST(Signal, ListenerAddedAndRemovedInTheSameDispatchIsNeverCalled) {
    TagLog t;
    t.signal.add(t.key(1), [&](int) {
        // This listener logs nothing itself, so an empty log proves that tag 7 was not called in
        // either dispatch.
        t.add(7);
        t.signal.remove(t.key(7));
    });
    t.signal.dispatch(0);
    t.signal.dispatch(0);
    EXPECT_TRUE(t.log.empty());
    EXPECT_FALSE(t.signal.has(t.key(7)));
}

TEST(Signal, ListenerRemovedAndAddedAgainDuringADispatchRunsOnceNextTime) {
    TagLog t;
    t.signal.add(t.key(1), [&](int) {
        t.log.push_back("1");
        // Adding the key back makes a new registration, which waits like any other addition; the
        // old one is gone, so tag 2 is silent in this dispatch.
        t.signal.remove(t.key(2));
        t.add(2);
    });
    t.add(2);
    t.signal.dispatch(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"1"}));
    t.log.clear();
    // Without this, tag 1 would swap tag 2 out again and the second dispatch would log 1 instead
    // of 2.
    t.signal.remove(t.key(1));
    t.signal.dispatch(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"2"}));
}

TEST(Signal, NestedDispatchCallsEveryListenerInOrderAtEachLevel) {
    Signal<int> signal;
    int owner = 0;
    std::vector<std::string> log;
    signal.add(ListenerKey(&owner, 1), [&](int depth) {
        log.push_back("a" + std::to_string(depth));
        // Only the outer call dispatches again, which ends the recursion at depth 1. The inner
        // dispatch runs to its end before the outer one resumes: a0, a1, b1, then b0.
        if (depth == 0) {
            signal.dispatch(1);
        }
    });
    signal.add(ListenerKey(&owner, 2),
               [&](int depth) { log.push_back("b" + std::to_string(depth)); });
    signal.dispatch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b1", "b0"}));
}

TEST(Signal, RemovalInsideANestedDispatchHoldsForTheOuterOne) {
    Signal<int> signal;
    int owner = 0;
    std::vector<std::string> log;
    signal.add(ListenerKey(&owner, 1), [&](int depth) {
        log.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            signal.dispatch(1);
        }
    });
    signal.add(ListenerKey(&owner, 2), [&](int depth) {
        log.push_back("b" + std::to_string(depth));
        // Runs first at depth 1. When the outer dispatch resumes after a0 it must skip this
        // listener, so there is no b0, while c is called at both depths.
        signal.remove(ListenerKey(&owner, 2));
    });
    signal.add(ListenerKey(&owner, 3),
               [&](int depth) { log.push_back("c" + std::to_string(depth)); });
    signal.dispatch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b1", "c1", "c0"}));
    EXPECT_EQ(signal.numListeners(), 2u);
}

} // namespace
