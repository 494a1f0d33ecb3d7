#pragma once
// The keys of the persisted user data: the sound volume (0 mutes), which the boot defaults and
// the settings modal toggles, and the active locale, which the boot writes at every start.

#include <string_view>

namespace app {

class UserDataId {
public:
    UserDataId() = delete;

    static constexpr std::string_view VOLUME = "VOLUME";
    static constexpr std::string_view ACTIVE_LOCALE = "ACTIVE_LOCALE";
};

} // namespace app
