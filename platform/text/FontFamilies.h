#pragma once
// The app names its fonts by its own family names; this table turns them into the families of
// the font files the build copies into the application folder (mt_copy_fonts in this folder's
// CMakeLists.txt), each followed by the families that cover what it lacks: Comic Neue has no
// Cyrillic, and only the CJK face has Han and Hangul. The text engine sees no other fonts, so
// the same fallback happens on every machine.

#include <array>
#include <string>
#include <string_view>

namespace text {

struct FamilyAlias {
    std::string_view name;     // the app's family name
    std::string_view families; // Pango family list, first choice first
};

inline constexpr std::array<FamilyAlias, 3> FAMILY_ALIASES = {{
    {"mossa", "Comic Neue,Carlito,Noto Sans CJK TC"},
    {"calibri_Bold", "Carlito,Noto Sans CJK TC"},
    {"notoSansCJKtcRegular", "Noto Sans CJK TC,Carlito"},
}};

// Used after a family the table does not know, and for an empty name.
inline constexpr std::string_view DEFAULT_FAMILIES = "Comic Neue,Carlito,Noto Sans CJK TC";

// The Pango family list for an app family name; a name the table does not know is kept first,
// so a real family name works too.
std::string familyList(std::string_view family);

} // namespace text
