/*
 * Checks that a SignalCommandMap listens on a signal and, for each dispatch, makes a command
 * through the injector, passes it the signal's values and destroys it afterwards. The signal is
 * named either by its type, which is then looked up in the injector, or by a direct reference.
 * Commands write to a Journal when they run, and some also when they are made or destroyed, so
 * lifetime and order can be read from its lines.
 */
#include "platform/inject/SignalCommandMap.h"

#include "platform/inject/AsyncCommand.h"
#include "tests/platform/inject/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace inject {
namespace {

using ::testing::ElementsAre;
using testkit::Journal;

class SelectionChanged : public signals::Signal<std::string, int> {};

struct SelectCommand {
    using Dependencies = Deps<Journal>;
    explicit SelectCommand(Journal& j) : journal(j) { journal.add("made"); }
    ~SelectCommand() { journal.add("gone"); }
    void execute(const std::string& id, int size) {
        journal.add("select " + id + " " + std::to_string(size));
    }
    Journal& journal;
};

struct PayloadlessCommand {
    using Dependencies = Deps<Journal>;
    explicit PayloadlessCommand(Journal& j) : journal(j) {}
    // Takes no arguments although it is mapped to signals that carry some; the map then leaves the
    // values out.
    void execute() { journal.add("no payload"); }
    Journal& journal;
};

class SignalCommandMapTest : public ::testing::Test {
protected:
    SignalCommandMapTest() {
        injector.mapInstance(journal);
        // As a singleton the signal is one object, so the tests, the map and a command that asks
        // for it all share it.
        injector.mapSingleton<SelectionChanged>();
    }
    SelectionChanged& signal() { return injector.get<SelectionChanged>(); }

    Journal journal;
    Injector injector;
    // Declared last, so it is destroyed first and can leave the signal while the injector that
    // owns it still exists.
    SignalCommandMap commands{injector};
};

TEST_F(SignalCommandMapTest, GivesEachDispatchANewCommandWithTheSignalsValues) {
    commands.map<SelectionChanged, SelectCommand>();
    signal().dispatch("brush", 50);
    signal().dispatch("tin", 20);
    EXPECT_THAT(journal.lines,
                ElementsAre("made", "select brush 50", "gone", "made", "select tin 20", "gone"));
}

TEST_F(SignalCommandMapTest, RunsTheCommandBeforeTheOtherListenersWhenEverTheyWereAdded) {
    // Added before the mapping and with priority 100, so neither an earlier place nor that
    // priority puts a listener ahead of the command.
    signal().add(
        signals::ListenerKey(&journal, 1),
        [this](const std::string&, int) { journal.add("earlier"); }, 100);
    commands.map<SelectionChanged, SelectCommand>();
    signal().add(signals::ListenerKey(&journal, 2),
                 [this](const std::string&, int) { journal.add("later"); });

    signal().dispatch("brush", 1);

    EXPECT_THAT(journal.lines, ElementsAre("made", "select brush 1", "gone", "earlier", "later"));
}

// Dispatches its own signal again from within its execute.
struct RedispatchCommand {
    using Dependencies = Deps<Journal, SelectionChanged>;
    RedispatchCommand(Journal& j, SelectionChanged& s) : journal(j), signal(s) {}
    void execute(const std::string& id, int) {
        journal.add("once " + id);
        // Safe from endless recursion only because the mapping below is once-only and is removed
        // before execute runs.
        signal.dispatch("again", 0);
    }
    Journal& journal;
    SelectionChanged& signal;
};

TEST_F(SignalCommandMapTest, UnmapsAOnceOnlyMappingBeforeItsFirstRun) {
    commands.mapOnce<SelectionChanged, RedispatchCommand>();
    EXPECT_TRUE(commands.hasMapping<RedispatchCommand>(signal()));

    signal().dispatch("first", 0);
    signal().dispatch("second", 0);

    // The inner dispatch of "again" and the later "second" both find no mapping, so one line is
    // all there is.
    EXPECT_THAT(journal.lines, ElementsAre("once first"));
    EXPECT_FALSE(commands.hasMapping<RedispatchCommand>(signal()));
}

TEST_F(SignalCommandMapTest, HoldsAPairOnceAndStopsWhenUnmapped) {
    commands.map<SelectionChanged, PayloadlessCommand>();
    // The same signal and command as the line before, this time given by reference. A pair is held
    // once, so one dispatch writes one line.
    commands.map<PayloadlessCommand>(signal());
    signal().dispatch("a", 0);
    EXPECT_THAT(journal.lines, ElementsAre("no payload"));

    // The inner parentheses keep the macro from taking the comma between the template arguments as
    // one of its own.
    EXPECT_TRUE((commands.unmap<SelectionChanged, PayloadlessCommand>()));
    // Either form removes the same mapping, so nothing is left for the second call and it reports
    // false.
    EXPECT_FALSE(commands.unmap<PayloadlessCommand>(signal()));
    signal().dispatch("b", 0);
    EXPECT_THAT(journal.lines, ElementsAre("no payload"));
}

TEST(SignalCommandMap, LeavesItsSignalsWhenDestroyed) {
    Injector injector;
    Journal journal;
    injector.mapInstance(journal);
    signals::Signal<> device;
    {
        SignalCommandMap commands(injector);
        commands.map<PayloadlessCommand>(device);
        commands.mapOnce<PayloadlessCommand>(device); // held once: the first mapping stands
    }
    // The signal outlives the map here. A listener left behind would call into a destroyed map.
    device.dispatch();
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(device.numListeners(), 0U);
}

// Holds itself until the test releases it, as a command waiting for a load does.
struct Pending {
    // Borrowed: the command sets it from its execute, and it dangles once the command has been
    // released.
    AsyncCommand* commandOrNull = nullptr;
};
struct LoadCommand : AsyncCommand {
    using Dependencies = Deps<Journal, Pending>;
    LoadCommand(Journal& j, Pending& p) : journal(j), pending(p) {}
    ~LoadCommand() override { journal.add("load gone"); }
    void execute(const std::string& id, int) {
        journal.add("loading " + id);
        pending.commandOrNull = this;
    }
    Journal& journal;
    Pending& pending;
};

TEST_F(SignalCommandMapTest, KeepsAnAsynchronousCommandUntilItReleasesItself) {
    Pending pending;
    // Mapped by reference, so the command writes its pointer into this very object, where the test
    // can read it.
    injector.mapInstance(pending);
    commands.map<SelectionChanged, LoadCommand>();

    signal().dispatch("sticker", 0);
    EXPECT_THAT(journal.lines, ElementsAre("loading sticker"));

    // Release comes long after execute has returned, and the command is destroyed within this
    // call.
    pending.commandOrNull->release();
    EXPECT_THAT(journal.lines, ElementsAre("loading sticker", "load gone"));
}

} // namespace
} // namespace inject
