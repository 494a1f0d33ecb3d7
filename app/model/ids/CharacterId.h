#pragma once
// The two playable characters. The character model starts with and accepts only these; themed
// views compare the selected id with them to go pink (Mossa) or blue (Tibbet).

#include <string_view>

namespace app {

class CharacterId {
public:
    CharacterId() = delete;

    static constexpr std::string_view MOSSA = "mossa";
    static constexpr std::string_view TIBBET = "tibbet";
};

} // namespace app
