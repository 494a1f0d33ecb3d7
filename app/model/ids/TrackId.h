#pragma once
// The words of the analytics records: the categories, actions and names that the boot, the
// asset guard, the tools model and the canvas model hand to the tracker. Each value is its
// constant's name. The asset guard names a scene load's timing with ASSET_IDS.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace app {

class TrackId {
public:
    TrackId() = delete;

    static constexpr std::string_view LOADING = "LOADING";
    static constexpr std::string_view BOOT = "BOOT";
    static constexpr std::string_view SELECT = "SELECT";
    static constexpr std::string_view CHARACTER = "CHARACTER";
    static constexpr std::string_view TOOL = "TOOL";
    static constexpr std::string_view DRAWING = "DRAWING";
    static constexpr std::string_view SAVE = "SAVE";

    // "ASSET_IDS_" and the group ids joined by ",": {"SCENE_HOME", "SCENE_DRAW"} gives
    // "ASSET_IDS_SCENE_HOME,SCENE_DRAW".
    static std::string ASSET_IDS(std::span<const std::string> groupIds);
    static std::string ASSET_IDS(std::span<const std::string_view> groupIds);
    static std::string ASSET_IDS(std::initializer_list<std::string_view> groupIds);
};

} // namespace app
