#pragma once
// The values inside the HTML of the texts, read one at a time for HtmlMarkup: entities, colours,
// font sizes, and text escaped for Pango markup.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text::htmlvalues {

// Control characters other than line breaks and tabs: they have no glyph, and GMarkup refuses
// some of them.
bool isDroppedControl(uint32_t codePoint);
void appendUtf8(std::string& out, uint32_t codePoint);
// Appends text with the markup's special characters escaped and control characters dropped.
void appendEscaped(std::string& out, std::string_view textPart);
// The UTF-8 of an entity's name or number (between "&" and ";"), if it is one; an empty string
// for a control character, U+FFFD for a number that is no character.
std::optional<std::string> decodeEntity(std::string_view name);
// "#RRGGBB" or "#RGB", as "#rrggbb".
std::optional<std::string> parseColor(std::string_view value);
// An absolute size ("58") or one relative to `current` ("+4", "-12"), kept within
// MIN_FONT_SIZE..MAX_FONT_SIZE.
std::optional<double> parseSize(std::string_view value, double current);

} // namespace text::htmlvalues
