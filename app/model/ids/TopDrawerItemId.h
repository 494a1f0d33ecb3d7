#pragma once
// The categories of the top drawer's tabs. The top drawer dispatches them, the category command
// turns them into tool changes and the lower drawer opens the matching list. "BRUSH", "BUCKET"
// and "ERASER" are the same strings as the tool ids of those names.

#include <string_view>

namespace app {

class TopDrawerItemId {
public:
    TopDrawerItemId() = delete;

    static constexpr std::string_view ART = "ART";
    static constexpr std::string_view BRUSH = "BRUSH";
    static constexpr std::string_view BUCKET = "BUCKET";
    static constexpr std::string_view STICKERS_MOSSA = "STICKERS_MOSSA";
    static constexpr std::string_view STICKERS_TIBBET = "STICKERS_TIBBET";
    static constexpr std::string_view INTERACTIVE_MOSSA = "INTERACTIVE_MOSSA";
    static constexpr std::string_view INTERACTIVE_TIBBET = "INTERACTIVE_TIBBET";
    static constexpr std::string_view ERASER = "ERASER";
    static constexpr std::string_view DONE = "DONE";
};

} // namespace app
