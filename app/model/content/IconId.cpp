#include "app/model/content/IconId.h"

#include <cstddef>

namespace app {

namespace {

constexpr std::size_t NUMBER_LENGTH = 4;
constexpr std::string_view SELECTED = "_selected";

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Where the last `count` code points of `text` begin, or npos when it holds no more than that.
std::size_t startOfLast(std::string_view text, std::size_t count) {
    std::size_t at = text.size();
    std::size_t seen = 0;
    while (at > 0) {
        --at;
        if (isContinuationByte(text[at])) {
            continue;
        }
        if (++seen == count) {
            return at > 0 ? at : std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::string selectedIconId(std::string_view id) {
    const std::size_t split = startOfLast(id, NUMBER_LENGTH);
    if (split == std::string_view::npos) {
        return std::string(SELECTED) + std::string(id);
    }
    std::string result(id.substr(0, split));
    result += SELECTED;
    result += id.substr(split);
    return result;
}

} // namespace app
