#pragma once
// The texture id of an item's highlighted icon, derived from its icon's id. The icon atlas
// names the twins by putting "_selected" before the four-character number that ends every
// icon id: "interactive_icon_mossa0002" has "interactive_icon_mossa_selected0002". The sticker
// and special-item registries give each item both ids.

#include <string>
#include <string_view>

namespace app {

// The id without its last four characters, then "_selected", then those four; an id of four
// characters or fewer gives "_selected" followed by the whole id. Characters are counted in
// UTF-8 code points, so a name decoded from a file name is never split inside a character.
std::string selectedIconId(std::string_view id);

} // namespace app
