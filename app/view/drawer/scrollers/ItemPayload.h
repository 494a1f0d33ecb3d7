#pragma once
// What an item of a drawer list carries, and what a tap on it sends on: a colour (ARGB, alpha
// 0xFF) or a text id (a texture id, an art, sticker or special-item id). The brush list holds
// both kinds; every other list one of them.

#include <cstdint>
#include <string>
#include <variant>

namespace app {

using ItemPayload = std::variant<uint32_t, std::string>;

} // namespace app
