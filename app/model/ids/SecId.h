#pragma once
// The navigation state paths. Screens and modals request them from the navigator, the state
// table maps views to them, and the responders and the corner button compare the current
// state with the states that `getState` keeps, one object a path. The root "/" has no constant:
// the navigator starts there and the page-view tracking skips it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace app {

class SecId {
public:
    SecId() = delete;

    static constexpr std::string_view BG = "/bg/";
    static constexpr std::string_view SPLASH = "/bg/splash/";
    static constexpr std::string_view INTRO = "/bg/intro/";
    static constexpr std::string_view HOME_SCREEN = "/bg/home_screen/";
    static constexpr std::string_view MAIN_SCREEN = "/bg/main_screen/";
    static constexpr std::string_view HELP_SCREEN = "/bg/help_screen/";
    static constexpr std::string_view DONE_SCREEN = "/bg/done_screen/";
    static constexpr std::string_view MODAL_BG = "/modal/bg/";
    static constexpr std::string_view SETTINGS_MODAL = "/modal/bg/settings/";

    // "/modal/bg/confirm_art/" and the art id: "*" gives the pattern under which the state map
    // holds the confirm-art modal, an art id ("art_icon0003") the path the art list requests.
    // The modal reads the id back as the path's last segment, so art ids hold no "/".
    static std::string CONFIRM_ART_MODAL(std::string_view artId);

    // The navigator's state object for a path, made from the path on the first call and kept
    // for the app's life, so every later call with the same path gives the same object and
    // callers can compare the current state with it. `State` is the navigator's state type.
    template <typename State> static const State& getState(std::string_view path);
};

template <typename State> const State& SecId::getState(std::string_view path) {
    // One table per state type; the app has one, the navigator's.
    static std::map<std::string, std::unique_ptr<const State>, std::less<>> states;
    auto it = states.find(path);
    if (it == states.end()) {
        it = states.emplace(std::string(path), std::make_unique<const State>(std::string(path)))
                 .first;
    }
    return *it->second;
}

} // namespace app
