/*
 * Launches a SkyframeAppRoot with small recording boot classes and checks the order, number and
 * effects of its boot steps. launch() prepares a hook that maps the fixture's recorder and gate,
 * and the first frame() builds the context, so the injector can be read only after that frame. The
 * boot classes append to one shared event list, which a complete boot leaves as config, setup,
 * step, postBoot. SyncBoot's list has no asynchronous step, while HeldBoot's waits in HeldStep for
 * BootGate::open(), so the tests can place the list's end before or after the GPU stage's context.
 */
#include "tests/framework/skyframe/RootFixture.h"

#include "framework/skyframe/BootComplete.h"
#include "framework/skyframe/GpuStageContextCreatedCommand.h"
#include "framework/skyframe/StartupCompleteSignal.h"
#include "framework/skyframe/StartupSignal.h"
#include "platform/gpu/Skyframe.h"
#include "platform/inject/AsyncCommand.h"
#include "platform/inject/Context.h"
#include "platform/native/Sprite.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace framework {
namespace {

using testkit::RootFixture;

// What the test's boot classes did, in order.
struct Recorder {
    std::vector<std::string> events;
};

// Holds the boot chain until the test lets it go.
struct BootGate {
    // Empty until HeldStep::execute() fills it. Calling open() before that throws
    // std::bad_function_call, so a test must run the frame that starts the boot first.
    std::function<void()> release;
    void open() {
        // The callback is moved to a local first, so it stays alive for the whole call even if the
        // call assigns a new one to the field.
        auto releasing = std::move(release);
        releasing();
    }
};

class TestConfig : public inject::Configuration {
public:
    void configure(inject::Context& context) override {
        auto& injector = context.injector();
        // PreConfig ran first: the root is mapped, the boot has not started.
        const bool sawRoot = injector.has<IAppRoot>() && injector.has<StartupSignal>();
        // A missing root or signal is recorded as a different event, so the comparison of the
        // event list fails and its output names the reason.
        injector.get<Recorder>().events.push_back(sawRoot ? "config" : "config before PreConfig");
    }
};

class RecordedStep {
public:
    using Dependencies = inject::Deps<Recorder>;
    explicit RecordedStep(Recorder& recorder) : _recorder(recorder) {}
    void execute() { _recorder.events.push_back("step"); }

private:
    Recorder& _recorder;
};

// An asynchronous step whose execute() returns without finishing. The steps mapped after it wait
// until the gate calls back.
class HeldStep : public inject::AsyncCommand {
public:
    using Dependencies = inject::Deps<BootGate>;
    explicit HeldStep(BootGate& gate) : _gate(gate) {}
    void execute() {
        // The release() inside the lambda is the one inherited from AsyncCommand, not the gate's
        // field of the same name. The lambda keeps a bare pointer to this step, so the step must
        // still exist when the gate opens.
        _gate.release = [this] { release(); };
    }

private:
    BootGate& _gate;
};

class SyncBoot : public StartupCommand {
public:
    using StartupCommand::StartupCommand;
    void execute() override {
        injector().get<Recorder>().events.push_back("setup");
        // The step is mapped before the base execute() is called, so it is already in the list
        // when the base class takes over.
        map<RecordedStep>();
        StartupCommand::execute();
    }
};

class HeldBoot : public StartupCommand {
public:
    using StartupCommand::StartupCommand;
    void execute() override {
        injector().get<Recorder>().events.push_back("setup");
        // async() marks the step as one to wait for. RecordedStep comes after it, so "step"
        // missing from the events shows that the chain is still held.
        map<HeldStep>().async();
        map<RecordedStep>();
        StartupCommand::execute();
    }
};

class TestPostBoot : public StartupCompleteCommand {
public:
    using Dependencies = inject::Deps<IAppRoot, Recorder>;
    TestPostBoot(IAppRoot& root, Recorder& recorder)
        : StartupCompleteCommand(root), _recorder(recorder) {}
    void execute() override {
        // Recorded before the base class runs, so the event is there whatever the base execute()
        // goes on to do. A second completion would show as a second "postBoot".
        _recorder.events.push_back("postBoot");
        StartupCompleteCommand::execute();
    }

private:
    Recorder& _recorder;
};

class BootTest : public RootFixture {
protected:
    // Launches the root with the given setup command and the shared configuration and post-boot
    // classes. The caller owns the root. As a local of the test body it goes before the fixture's
    // recorder and gate, which its context refers to.
    template <typename SetupBoot> std::unique_ptr<SkyframeAppRoot> launch() {
        AppClasses classes = AppClasses::of<TestConfig, SetupBoot, TestPostBoot>();
        classes.configure = [this](inject::Context& context) {
            // Both instances have to be mapped before TestConfig is configured, because
            // TestConfig::configure() fetches the Recorder at once.
            context.injector().mapInstance<Recorder>(recorder);
            context.injector().mapInstance<BootGate>(gate);
            context.configure<TestConfig>();
        };
        return SkyframeAppRoot::launch<SkyframeAppRoot>(
            appRuntime(), onDevice(std::move(classes), testkit::desktopCapabilities()));
    }

    // Reads the named flag from the injector. The context pointer is used unchecked, so this and
    // startupComplete() need a frame to have run since the launch.
    static bool bootHasTriggered(SkyframeAppRoot& root) {
        return root.contextOrNull()->injector().get<bool>(BootComplete::BOOT_HAS_TRIGGERED);
    }
    static StartupCompleteSignal& startupComplete(SkyframeAppRoot& root) {
        return root.contextOrNull()->injector().get<StartupCompleteSignal>();
    }
    // A restored renderer: the GPU stage reports its context once more.
    static void contextRestored(SkyframeAppRoot& root) {
        root.skyframeOrNull()->stage().onContextCreated().dispatch();
    }

    Recorder recorder;
    BootGate gate;
};

TEST_F(BootTest, WaitsForItsFirstFrameBeforeBuildingTheContext) {
    auto root = launch<SyncBoot>();
    ASSERT_NE(root->skyframeOrNull(), nullptr);
    // The Skyframe exists straight after the launch, but the context does not, so no boot class
    // has run and the event list is still empty.
    EXPECT_EQ(root->contextOrNull(), nullptr);
    EXPECT_FALSE(root->isReady());
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(root->view().parent(), stage.get());
    EXPECT_EQ(stage->getChildIndex(root->view()), 0);
}

// The Skyframe reports its root view before the stage's context, so a boot list with no
// asynchronous step ends first; the stage's context then completes the boot.
TEST_F(BootTest, CompletesOnceWhenTheListEndsBeforeTheGpuStageIsReady) {
    auto root = launch<SyncBoot>();
    frame();

    EXPECT_TRUE(root->isReady());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"config", "setup", "step", "postBoot"}));
    // The flag is set on this path, where the stage's context completes the boot by hand. When the
    // list completes it by itself, as in the next test, the flag stays false.
    EXPECT_TRUE(bootHasTriggered(*root));
    EXPECT_TRUE(startupComplete(*root).hasTriggered());
    const std::vector<std::string> expected{
        "Skyframe GpuContext created, starting Skyframe.",
        "Skyframe Root created.",
        "Start boot sequence",
        "GpuStage is not ready yet, this is unexpected. Not completing boot until GpuStage is "
        "ready.",
        "GpuStage GpuContext created, flagging GpuStage as ready",
        "GpuStage Context created",
        "Software rendering detected, lowering framerate to 30fps",
        "Boot complete before GpuStage context is ready, manually completing boot",
        "End of boot sequence, dispatching startup complete.",
        "Removing splash from app root",
    };
    // Keeps the logged lines that are among the expected ones, in the order they were logged.
    // Unrelated lines are ignored, but a repeated or misplaced expected line still breaks the
    // comparison.
    std::vector<std::string> seen;
    for (const auto& message : logs.messages()) {
        if (std::find(expected.begin(), expected.end(), message) != expected.end()) {
            seen.push_back(message);
        }
    }
    EXPECT_EQ(seen, expected);

    // A restored context, a second dispatch and a further frame each offer another chance to
    // complete the boot. None may add a second "postBoot".
    contextRestored(*root);
    startupComplete(*root).dispatch();
    frame();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"config", "setup", "step", "postBoot"}));
}

TEST_F(BootTest, CompletesOnceWhenTheGpuStageIsReadyBeforeTheListEnds) {
    auto root = launch<HeldBoot>();
    frame();
    frame();
    // The root is ready although the boot is still held at the gate. Ready therefore does not mean
    // that startup has completed.
    EXPECT_TRUE(root->isReady());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"config", "setup"}));
    EXPECT_TRUE(logs.contains("GpuStage Context created"));
    EXPECT_FALSE(startupComplete(*root).hasTriggered());

    // Cleared so that the messages compared below are exactly those that opening the gate
    // produces.
    logs.clear();
    // Opening the gate runs the rest of the chain within this call, so the events are complete
    // without another frame.
    gate.open();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"config", "setup", "step", "postBoot"}));
    EXPECT_FALSE(bootHasTriggered(*root));
    EXPECT_EQ(logs.messages(),
              (std::vector<std::string>{"End of boot sequence, dispatching startup complete.",
                                        "Removing splash from app root"}));

    logs.clear();
    contextRestored(*root);
    frame();
    EXPECT_EQ(recorder.events.back(), "postBoot");
    // The four events are config, setup, step and postBoot. With the last one checked above, this
    // rules out a repeated boot or completion after the restored context.
    EXPECT_EQ(recorder.events.size(), 4u);
    EXPECT_FALSE(logs.contains("GpuStage Context created"));
}

TEST_F(BootTest, StartsTheBootOnlyOnceWhateverDispatchesStartupSignal) {
    auto root = launch<HeldBoot>();
    frame();
    // Dispatched once while the boot is held and once after it has ended. A boot started again
    // would record another "setup".
    root->contextOrNull()->injector().get<StartupSignal>().dispatch();
    gate.open();
    root->contextOrNull()->injector().get<StartupSignal>().dispatch();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"config", "setup", "step", "postBoot"}));
}

TEST_F(BootTest, LowersTheFrameRateOnASoftwareRenderer) {
    // Starts from 60 so that the value read after the frame can only come from the boot lowering
    // it.
    application.setFrameRate(60);
    auto root = launch<SyncBoot>();
    frame();
    EXPECT_EQ(application.frameRate(), GpuStageContextCreatedCommand::SOFTWARE_FRAME_RATE);
    EXPECT_EQ(logs.count("CRITICAL"), 1);
    EXPECT_TRUE(logs.contains("Software rendering detected, lowering framerate to 30fps"));
}

// The word "software" counts anywhere in the driver text and in any mix of cases. An empty text is
// not a software driver.
TEST(GpuStageContextCreatedCommand, TellsASoftwareDriverInAnyCase) {
    EXPECT_TRUE(GpuStageContextCreatedCommand::isSoftwareDriver("Software"));
    EXPECT_TRUE(GpuStageContextCreatedCommand::isSoftwareDriver("opengl (SOFTWARE llvmpipe)"));
    EXPECT_TRUE(GpuStageContextCreatedCommand::isSoftwareDriver("a softWare GL"));
    EXPECT_FALSE(GpuStageContextCreatedCommand::isSoftwareDriver("opengl (Mesa Intel UHD 620)"));
    EXPECT_FALSE(GpuStageContextCreatedCommand::isSoftwareDriver(""));
}

// Compares addresses, not values, so the injector has to hand out the very objects that the root
// and the fixture hold. HeldBoot keeps the boot unfinished, which shows that the mappings are
// there while it runs.
TEST_F(BootTest, MapsTheRootTheDeviceAndTheGpuFrameworkForTheBoot) {
    auto root = launch<HeldBoot>();
    frame();
    inject::Injector& injector = root->contextOrNull()->injector();
    EXPECT_EQ(&injector.get<IAppRoot>(), root.get());
    EXPECT_EQ(&injector.get<IDevice>(), &root->device());
    EXPECT_EQ(&injector.get<gpu::Skyframe>(), root->skyframeOrNull());
    EXPECT_EQ(&injector.get<gpu::Juggler>(), &root->skyframeOrNull()->juggler());
    EXPECT_EQ(&injector.get<native::Stage>(), stage.get());
    EXPECT_EQ(&injector.get<runtime::Application>(), &application);
    EXPECT_EQ(&injector.get<tween::Clock>(), &clock);
    // Checked first because the two comparisons below would also pass if both sides were null.
    ASSERT_NE(root->contextView(), nullptr);
    EXPECT_EQ(root->skyframeOrNull()->root(), root->contextView());
    EXPECT_EQ(root->contextOrNull()->contextViewOrNull<ContextView>(), root->contextView());
    EXPECT_TRUE(root->skyframeOrNull()->isStarted());
}

TEST(StartupCompleteSignal, LetsOnlyTheFirstDispatchThrough) {
    StartupCompleteSignal signal;
    int heard = 0;
    signal.add(signals::ListenerKey(&heard, 0), [&heard] { ++heard; });
    EXPECT_FALSE(signal.hasTriggered());
    signal.dispatch();
    signals::Signal<>& asPlainSignal = signal;
    // Dispatching through the base type must meet the same once-only rule, since callers may hold
    // the signal as a plain Signal<>. The count stays at 1.
    asPlainSignal.dispatch();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(signal.hasTriggered());
}

// The base defaults: the stage's settings, and the GPU layer's lost-context handling left off
// where the platform restores the context by itself.
TEST_F(BootTest, AppliesTheBaseDefaultsForEachPlatform) {
    struct Case {
        const char* name;
        runtime::Capabilities facts;
        bool handlesLostContext;
    };
    runtime::Capabilities mac = testkit::desktopCapabilities();
    // Only the operating system differs from the desktop case, so the different result can come
    // from nothing else.
    mac.os = "Mac OS 10.9";
    const Case cases[] = {
        {"desktop", testkit::desktopCapabilities(), true},
        {"mac", mac, false},
        {"ios", testkit::mobileCapabilities("IOS", 1024, 768), false},
        {"android", testkit::mobileCapabilities("AND", 1280, 800), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame is run, so the context is not built and nothing asks for the Recorder, which is
        // not mapped here. Each root is destroyed at the end of its pass, before the next one
        // launches.
        auto root = SkyframeAppRoot::launch<SkyframeAppRoot>(
            appRuntime(), onDevice(AppClasses::of<TestConfig, SyncBoot, TestPostBoot>(), c.facts));
        EXPECT_EQ(application.stageAlign(), "TL");
        EXPECT_EQ(application.scaleMode(), "noScale");
        EXPECT_EQ(application.quality(), "low");
        EXPECT_EQ(root->skyframeOrNull()->handlesLostContext(), c.handlesLostContext);
    }
}

// The capabilities are given as 800 x 1280, yet the viewport is 1280 x 800: the longer side
// becomes the width.
TEST_F(BootTest, LaysTheGpuLayerOverTheDevicesFullResolution) {
    auto root = SkyframeAppRoot::launch<SkyframeAppRoot>(
        appRuntime(), onDevice(AppClasses::of<TestConfig, SyncBoot, TestPostBoot>(),
                               testkit::mobileCapabilities("AND", 800, 1280)));
    const gpu::IntRect viewport = root->skyframeOrNull()->viewport();
    EXPECT_EQ(viewport.x, 0);
    EXPECT_EQ(viewport.y, 0);
    EXPECT_EQ(viewport.width, 1280);
    EXPECT_EQ(viewport.height, 800);
}

TEST_F(BootTest, LeavesTheNativeStageAsItFoundItWhenItGoes) {
    {
        auto root = launch<SyncBoot>();
        frame();
    }
    EXPECT_EQ(stage->numChildren(), 0);
    // One more frame after the root is gone would run any frame callback it had left behind.
    frame();
}

} // namespace
} // namespace framework
