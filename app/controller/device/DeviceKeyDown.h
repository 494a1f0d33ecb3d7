#pragma once
// Runs for each hardware key an Android device reports. BACK on the home screen or the title
// intro ends the app; anywhere else (a modal over home included) it steps back in the history,
// which does nothing when there is no older entry. MENU and SEARCH do nothing.

#include "platform/inject/Dependencies.h"

#include <cstdint>

namespace navigation {
class StateHistory;
class StateNavigator;
} // namespace navigation
namespace runtime {
class Application;
}

namespace app {

class DeviceKeyDown {
public:
    static constexpr const char* HOME_STATE = "/bg/home_screen/";
    static constexpr const char* INTRO_STATE = "/bg/intro/";

    using Dependencies =
        inject::Deps<navigation::StateNavigator, navigation::StateHistory, runtime::Application>;

    DeviceKeyDown(navigation::StateNavigator& navigator, navigation::StateHistory& history,
                  runtime::Application& application)
        : _navigator(navigator), _history(history), _application(application) {}

    void execute(std::uint32_t keyCode);

private:
    navigation::StateNavigator& _navigator;
    navigation::StateHistory& _history;
    runtime::Application& _application;
};

} // namespace app
