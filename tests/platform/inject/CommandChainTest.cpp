/*
 * Runs small commands through a CommandChain and checks from a shared Journal which of them ran,
 * in what order, and when the asynchronous ones were destroyed. The injector gives a step what its
 * Dependencies list names. A WaitingStep stores itself in the Gate and returns; the test opens the
 * gate later and so decides when a held chain goes on.
 */
#include "platform/inject/CommandChain.h"

#include "platform/inject/AsyncCommand.h"
#include "tests/platform/inject/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace inject {
namespace {

using ::testing::ElementsAre;
using testkit::Journal;

template <int N> struct Step {
    using Dependencies = Deps<Journal>;
    explicit Step(Journal& j) : journal(j) {}
    void execute() { journal.add("step " + std::to_string(N)); }
    Journal& journal;
};

// Where a waiting step leaves itself for the test to release later, as a load would.
struct Gate {
    AsyncCommand* heldOrNull = nullptr;
    // Call only while a step is held. The pointer is cleared first because release() destroys the
    // step and can run the steps after it before it returns.
    void open() {
        AsyncCommand* held = heldOrNull;
        heldOrNull = nullptr;
        held->release();
    }
};

struct WaitingStep : AsyncCommand {
    using Dependencies = Deps<Journal, Gate>;
    WaitingStep(Journal& j, Gate& g) : journal(j), gate(g) {}
    ~WaitingStep() override { journal.add("waiting gone"); }
    void execute() {
        journal.add("waiting");
        gate.heldOrNull = this;
    }
    Journal& journal;
    Gate& gate;
};

struct ReleasingStep : AsyncCommand {
    using Dependencies = Deps<Journal>;
    explicit ReleasingStep(Journal& j) : journal(j) {}
    ~ReleasingStep() override { journal.add("releasing gone"); }
    // Uses the journal member after release(), so the chain has to keep the step alive until
    // execute returns.
    void execute() {
        release();
        journal.add("released");
    }
    Journal& journal;
};

class CommandChainTest : public ::testing::Test {
protected:
    CommandChainTest() {
        injector.mapInstance(journal);
        injector.mapInstance(gate);
    }

    // Members are destroyed in reverse order, so the chain and a step it still holds go while the
    // journal they write to is alive.
    Journal journal;
    Gate gate;
    Injector injector;
    CommandChain chain{injector};
};

TEST_F(CommandChainTest, RunsItsStepsInTheOrderMapped) {
    chain.map<Step<1>>();
    chain.map<Step<2>>();
    chain.map<Step<3>>();
    EXPECT_TRUE(journal.lines.empty());
    chain.execute();
    EXPECT_THAT(journal.lines, ElementsAre("step 1", "step 2", "step 3"));
    EXPECT_FALSE(chain.isRunning());
}

TEST_F(CommandChainTest, AnAsynchronousStepHoldsTheChainUntilItReleasesItself) {
    chain.map<Step<1>>();
    chain.map<WaitingStep>().async();
    chain.map<Step<3>>();

    chain.execute();
    EXPECT_THAT(journal.lines, ElementsAre("step 1", "waiting"));
    EXPECT_TRUE(chain.isRunning());

    chain.execute(); // while held: nothing starts again
    EXPECT_THAT(journal.lines, ElementsAre("step 1", "waiting"));

    gate.open();
    // The released step is destroyed before the next one starts, and the rest of the chain runs
    // inside open().
    EXPECT_THAT(journal.lines, ElementsAre("step 1", "waiting", "waiting gone", "step 3"));
    EXPECT_FALSE(chain.isRunning());
}

TEST_F(CommandChainTest, AStepThatReleasesWithinItsExecuteLetsTheChainGoOnAtOnce) {
    chain.map<ReleasingStep>(true);
    chain.map<Step<2>>();
    chain.execute();
    EXPECT_THAT(journal.lines, ElementsAre("released", "releasing gone", "step 2"));
    EXPECT_FALSE(chain.isRunning());
}

TEST_F(CommandChainTest, AnAsynchronousCommandMappedAsSynchronousLivesOnWithoutHoldingTheChain) {
    chain.map<WaitingStep>();
    chain.map<Step<2>>();
    chain.execute();
    // Mapped without async(), the waiting step lets step 2 run at once, yet it stays alive until
    // it releases itself.
    EXPECT_THAT(journal.lines, ElementsAre("waiting", "step 2"));
    EXPECT_FALSE(chain.isRunning());

    gate.open();
    EXPECT_THAT(journal.lines, ElementsAre("waiting", "step 2", "waiting gone"));
}

TEST_F(CommandChainTest, APlainCommandMappedAsAsynchronousEndsWithItsExecute) {
    chain.map<Step<1>>().async();
    chain.map<Step<2>>();
    chain.execute();
    EXPECT_THAT(journal.lines, ElementsAre("step 1", "step 2"));
}

// Appends a step to the running chain, as a boot step that lists more steps would.
struct MappingStep {
    using Dependencies = Deps<Journal, CommandChain>;
    MappingStep(Journal& j, CommandChain& c) : journal(j), chain(c) {}
    void execute() {
        journal.add("mapping");
        chain.map<Step<9>>();
        // The chain is already running here, so this call starts nothing; the new step waits its
        // turn at the end.
        chain.execute();
    }
    Journal& journal;
    CommandChain& chain;
};

TEST_F(CommandChainTest, StepsMappedDuringARunJoinItsEnd) {
    injector.mapInstance(chain);
    chain.map<MappingStep>();
    chain.map<WaitingStep>().async();
    chain.execute();
    gate.open();
    EXPECT_THAT(journal.lines, ElementsAre("mapping", "waiting", "waiting gone", "step 9"));

    // Steps that have run are dropped: the next execute runs step 1 alone and not the earlier ones
    // again.
    journal.lines.clear();
    chain.map<Step<1>>();
    EXPECT_TRUE(journal.lines.empty());
    chain.execute();
    EXPECT_THAT(journal.lines, ElementsAre("step 1"));
}

TEST(CommandChain, DestroysAHeldStepWithItself) {
    Journal journal;
    Gate gate;
    Injector injector;
    injector.mapInstance(journal);
    injector.mapInstance(gate);
    {
        CommandChain chain(injector);
        chain.map<WaitingStep>().async();
        chain.map<Step<2>>();
        chain.execute();
    }
    // Step 2 is missing because destroying the chain does not count as a release. The gate still
    // points at the destroyed step, so it must not be opened afterwards.
    EXPECT_THAT(journal.lines, ElementsAre("waiting", "waiting gone"));
}

} // namespace
} // namespace inject
