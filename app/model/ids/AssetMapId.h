#pragma once
// The asset groups. The boot maps all six and loads the first four; the asset guard loads a
// screen's scene groups before it shows and unloads the others once it has entered.

#include <string_view>

namespace app {

class AssetMapId {
public:
    AssetMapId() = delete;

    static constexpr std::string_view DEFAULT = "DEFAULT";
    static constexpr std::string_view LOCALE = "LOCALE";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view SCENE_HOME = "SCENE_HOME";
    static constexpr std::string_view SCENE_DRAW = "SCENE_DRAW";
    static constexpr std::string_view SCENE_END = "SCENE_END";
};

} // namespace app
