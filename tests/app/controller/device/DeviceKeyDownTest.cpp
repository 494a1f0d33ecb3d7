/*
 * Presses device keys on a navigator with empty screens and checks whether the app exits or the
 * state goes back. The command gets the navigator, its history and the application, so a test
 * first builds up visits and then looks at the current state and the exit flag.
 */
#include "app/controller/device/DeviceKeyDown.h"

#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"
#include "tests/app/view/MediatorBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// The screens and the settings modal, with nothing mapped to them: every change completes at
// once.
struct KeyRig {
    explicit KeyRig(const char* start = "/") {
        for (const char* path : {"/bg/intro/", "/bg/home_screen/", "/bg/main_screen/",
                                 "/bg/help_screen/", "/bg/done_screen/"}) {
            bindings.push_back(std::make_unique<testkit::EmptyBinding>(path));
        }
        bindings.push_back(std::make_unique<testkit::EmptyBinding>("/modal/bg/settings/", true));
        // The navigator is given the list's address, so the list is filled first and stays a
        // member; the destructor takes it away again before the members go.
        navigator.setBindings(&bindings);
        navigator.start(start);
    }
    ~KeyRig() { navigator.setBindings(nullptr); }

    void press(std::uint32_t key) { DeviceKeyDown(navigator, history, application).execute(key); }

    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    // Built before the constructor's body runs, so the history is in place when start makes the
    // first state change.
    navigation::StateHistory history{navigator};
    runtime::Application application{runtime::Profile::Android};
};

TEST(DeviceKeyDown, BackEndsTheAppOnlyOnHomeAndTheIntro) {
    struct Case {
        std::vector<std::string> visits;
        bool exits;
        std::string after;
    };
    // The state at the time of the press decides. Home ends the app when it is the last visit, but
    // with the settings modal or another screen opened after it, back returns to home and the app
    // stays.
    const std::vector<Case> cases = {
        {{"/bg/intro/"}, true, "/bg/intro/"},
        {{"/bg/home_screen/"}, true, "/bg/home_screen/"},
        {{"/bg/home_screen/", "/modal/bg/settings/"}, false, "/bg/home_screen/"},
        {{"/bg/home_screen/", "/bg/main_screen/"}, false, "/bg/home_screen/"},
        {{"/bg/home_screen/", "/bg/help_screen/"}, false, "/bg/home_screen/"},
        {{"/bg/main_screen/", "/bg/done_screen/"}, false, "/bg/main_screen/"},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, as the exit flag and the history would carry over.
        KeyRig rig;
        for (const std::string& path : c.visits) {
            rig.navigator.request(path);
        }
        rig.press(runtime::Keyboard::BACK);
        EXPECT_EQ(rig.application.hasExited(), c.exits) << c.visits.back();
        EXPECT_EQ(rig.navigator.currentState().path(), c.after) << c.visits.back();
    }
}

TEST(DeviceKeyDown, BackWithNoOlderEntryAndTheOtherKeysDoNothing) {
    KeyRig rig("/bg/main_screen/");
    rig.press(runtime::Keyboard::BACK);
    EXPECT_EQ(rig.navigator.currentState().path(), "/bg/main_screen/");
    // Now there is an older entry, so a key wrongly taken for back would show as a return to the
    // main screen.
    rig.navigator.request("/bg/help_screen/");
    for (std::uint32_t key : {runtime::Keyboard::MENU, runtime::Keyboard::SEARCH}) {
        rig.press(key);
    }
    EXPECT_EQ(rig.navigator.currentState().path(), "/bg/help_screen/");
    EXPECT_FALSE(rig.application.hasExited());
}

} // namespace
} // namespace app
