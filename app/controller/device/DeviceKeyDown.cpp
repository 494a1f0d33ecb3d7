/*
 * Turns the BACK key into an exit or a step back, depending on the navigator's current state.
 */
#include "app/controller/device/DeviceKeyDown.h"

#include "framework/basis/Log.h"
#include "platform/navigation/State.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"

namespace app {

void DeviceKeyDown::execute(std::uint32_t keyCode) {
    if (keyCode != runtime::Keyboard::BACK) {
        return;
    }
    // The whole state is compared, so a longer path that merely begins with the home path does not
    // exit.
    const navigation::State& current = _navigator.currentState();
    if (current.equals(navigation::State(HOME_STATE)) ||
        current.equals(navigation::State(INTRO_STATE))) {
        framework::log().info("Exiting app on BACK key request.");
        _application.exit();
        return;
    }
    _history.back();
}

} // namespace app
