/*
 * Checks two device-behaviour models through the events they pass on and their effect on the
 * application. The runtime model listens to the application: it applies the idle mode again on
 * activation, may exit on deactivation and takes over the hardware keys. The base model follows
 * the stage and merely stores its switches. Most tests attach a Journal after or before init(),
 * drive the application or the stage by hand and compare the recorded lines in order.
 */
#include "framework/runtime/DeviceBehaviourModel.h"

#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using runtime::Application;
using runtime::Keyboard;
using runtime::KeyboardEvent;
using runtime::Profile;
using runtime::SystemIdleMode;

// Records what a device-behaviour model tells its listeners, in order.
struct Journal {
    // The listeners capture this, so a journal must stay at its address for as long as the model
    // may dispatch to it.
    explicit Journal(framework::IDeviceBehaviourModel& model) {
        model.onActivate().add({this, 1}, [this] { lines.push_back("activate"); });
        model.onDeactivate().add({this, 2}, [this] { lines.push_back("deactivate"); });
        model.onExiting().add({this, 3}, [this] { lines.push_back("exiting"); });
        model.onDeviceKeyDown().add({this, 4}, [this](std::uint32_t code) {
            lines.push_back("key " + std::to_string(code));
        });
    }
    std::vector<std::string> lines;
};

class RuntimeDeviceBehaviour : public ::testing::Test {
protected:
    // The model takes the application and is declared after it, so it is destroyed first.
    native::Stage stage{64, 48};
    Application app{Profile::Android};
    framework::DeviceBehaviourModel model{app};
};

TEST_F(RuntimeDeviceBehaviour, KeepsTheScreenAwakeAcrossADeactivation) {
    model.init(stage);
    model.setStayAwake(true);
    EXPECT_EQ(app.systemIdleMode(), SystemIdleMode::KeepAwake);
    app.activate();
    app.deactivate();
    app.setSystemIdleMode(SystemIdleMode::Normal); // the system reset it while the app was away

    // Listeners hear the activation before the idle mode is applied again.
    std::vector<SystemIdleMode> heard;
    // Records the mode at the moment of the activation. Hearing Normal here and finding KeepAwake
    // afterwards shows that the model applies the mode after telling its listeners.
    model.onActivate().add({this, 0}, [&] { heard.push_back(app.systemIdleMode()); });
    app.activate();

    EXPECT_EQ(heard, std::vector<SystemIdleMode>{SystemIdleMode::Normal});
    EXPECT_EQ(app.systemIdleMode(), SystemIdleMode::KeepAwake);

    // Switching it off takes effect at once, without waiting for the next activation.
    model.setStayAwake(false);
    EXPECT_FALSE(model.stayAwake());
    EXPECT_EQ(app.systemIdleMode(), SystemIdleMode::Normal);
}

TEST_F(RuntimeDeviceBehaviour, ExitsOnDeactivationOnlyWhenAsked) {
    model.init(stage);
    Journal journal(model);
    app.activate();
    app.deactivate();
    EXPECT_FALSE(app.hasExited());

    // The first round above left the application running, so the exit in the second comes from
    // this switch alone. The journal also shows that "deactivate" is heard before "exiting".
    model.setExitOnDeactivate(true);
    app.activate();
    app.deactivate();
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"activate", "deactivate", "activate",
                                                       "deactivate", "exiting"}));
}

TEST_F(RuntimeDeviceBehaviour, TakesTheHardwareKeysAndStopsTheirDefault) {
    struct Case {
        SDL_Keycode key;
        bool isHardwareKey;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, true}, {SDLK_MENU, true},    {SDLK_AC_SEARCH, true},
        {SDLK_a, false},     {SDLK_RETURN, false},
    };
    model.init(stage);
    Journal journal(model);
    bool isPrevented = false;
    // The priority of -1 places this listener after the model's, so it sees whether the model has
    // stopped the default action.
    app.onKeyDown().add(
        {this, 1}, [&](KeyboardEvent& e) { isPrevented = e.isDefaultPrevented(); }, -1);
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        journal.lines.clear();
        app.keyDown(c.key);
        // The model reports the application's own key code, so the expected line is built with
        // keyCodeFor() and not from the SDL value. Other keys must leave the journal empty.
        const std::vector<std::string> expected =
            c.isHardwareKey
                ? std::vector<std::string>{"key " + std::to_string(app.keyCodeFor(c.key))}
                : std::vector<std::string>{};
        EXPECT_EQ(journal.lines, expected);
        EXPECT_EQ(isPrevented, c.isHardwareKey);
    }
    // Escape acts as BACK, whose default action exits, so still running means that the default was
    // stopped.
    EXPECT_FALSE(app.hasExited());
}

TEST_F(RuntimeDeviceBehaviour, LeavesTheKeysAloneWhenNotAskedToHandleThem) {
    // With false the model leaves the keys alone, but it still passes on "exiting".
    model.init(stage, false);
    Journal journal(model);
    app.keyDown(SDLK_ESCAPE);
    EXPECT_TRUE(app.hasExited()); // BACK's default action went ahead
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"exiting"}));
}

TEST_F(RuntimeDeviceBehaviour, FollowsTheApplicationNotTheStage) {
    model.init(stage);
    Journal journal(model);
    // The stage's own activation must add nothing: one "activate" is expected, not two.
    stage.onActivate().dispatch();
    app.activate();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"activate"}));
    EXPECT_EQ(model.stageOrNull(), &stage);
}

TEST(RuntimeDeviceBehaviourLifetime, StopsListeningWhenItGoes) {
    Application app(Profile::Android);
    native::Stage stage(8, 8);
    {
        // The inner scope destroys the model while the application lives on and can still dispatch
        // to whatever is left listening.
        framework::DeviceBehaviourModel model(app);
        model.init(stage);
    }
    app.activate();
    app.keyDown(SDLK_ESCAPE);
    EXPECT_TRUE(app.hasExited()); // no model stopped BACK any more
}

TEST(BaseDeviceBehaviour, FollowsTheStagesActivationAndOnlyStoresItsSwitches) {
    native::Stage stage(8, 8);
    framework::BaseDeviceBehaviourModel model;
    Journal journal(model);
    model.init(stage, true);
    stage.onActivate().dispatch();
    stage.onDeactivate().dispatch();
    model.setStayAwake(true);
    model.setExitOnDeactivate(true);
    // Exit on deactivation is set by now, yet this adds just another "deactivate" and no
    // "exiting".
    stage.onDeactivate().dispatch();

    EXPECT_TRUE(model.stayAwake());
    EXPECT_TRUE(model.exitOnDeactivate());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"activate", "deactivate", "deactivate"}));
}

} // namespace
