#pragma once
// The steps a child takes through the whole app, for the tests that walk it (and the app
// benchmark): the screens' states, a view of the current screen, home reached, painting with a
// character, a stroke, the settings opened. Each step that waits says whether it got there.

#include "tests/app/shell/AppDriver.h"

#include "app/view/components/SimpleButton.h"
#include "app/view/drawer/ToolsDrawer.h"
#include "app/view/drawer/top/TopDrawer.h"
#include "app/view/home/HomeScreen.h"
#include "app/view/modal/settings/SettingsModal.h"
#include "app/view/modal/settings/SoundBtn.h"
#include "app/view/surface/cornerbutton/CornerButton.h"
#include "app/view/surface/cornerbutton/SettingsButton.h"
#include "platform/navigation/StateMap.h"

#include <memory>
#include <string>

namespace app::testkit {

inline constexpr const char* SPLASH = "/bg/splash/";
inline constexpr const char* INTRO = "/bg/intro/";
inline constexpr const char* HOME = "/bg/home_screen/";
inline constexpr const char* MAIN = "/bg/main_screen/";
inline constexpr const char* HELP = "/bg/help_screen/";
inline constexpr const char* DONE = "/bg/done_screen/";
inline constexpr const char* SETTINGS = "/bg/home_screen/modal/bg/settings/";
// The user-data store, under the user's home.
inline constexpr const char* STORE = ".local/share/net.mossatibbet.paint/default.json";

template <typename View> std::shared_ptr<View> viewOf(AppDriver& app) {
    return app.get<navigation::StateMap>().viewOrNull<View>();
}

// Boots and runs through the splash and the intro to the home screen.
inline bool reachHome(AppDriver& app) {
    if (!app.runUntilState(HOME, 30000)) {
        return false;
    }
    app.run(1500);
    return true;
}

// From home, a tap on a character's button, through the first visit's choreography.
inline bool paintWith(AppDriver& app, const std::string& character) {
    auto home = viewOf<HomeScreen>(app);
    if (character == "mossa") {
        app.tapCentreOf(*home->mossaBtn());
    } else {
        app.tapCentreOf(*home->tibbetBtn());
    }
    return app.runUntilState(MAIN, 15000);
}

// A stroke across the middle of the canvas, then `settleMs` for it to end.
inline void paintAStroke(AppDriver& app, double settleMs = 1000) {
    app.drag(AppDriver::windowX(300), AppDriver::windowY(400), AppDriver::windowX(900),
             AppDriver::windowY(700));
    app.run(settleMs);
}

// From home: Mossa, the drawers' first show waited out, one stroke across the canvas, settled.
inline bool paintAsMossa(AppDriver& app) {
    if (!paintWith(app, "mossa")) {
        return false;
    }
    app.run(6000);
    paintAStroke(app);
    return true;
}

inline void tapDone(AppDriver& app) {
    app.tapCentreOf(*viewOf<ToolsDrawer>(app)->topDrawer()->doneButton());
}

// From home, the settings modal, then `settleMs` for it to come in.
inline bool openSettings(AppDriver& app, double settleMs = 1000) {
    app.tapCentreOf(*viewOf<CornerButton>(app)->settingsButton());
    if (!app.runUntilState(SETTINGS, 5000)) {
        return false;
    }
    app.run(settleMs);
    return true;
}

// The settings' sound button, and the time its change takes.
inline void tapSound(AppDriver& app) {
    app.tapCentreOf(*viewOf<SettingsModal>(app)->soundButton());
    app.run(500);
}

} // namespace app::testkit
