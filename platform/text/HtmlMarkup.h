#pragma once
// Turns the small HTML subset of the app's texts into Pango markup, before a text is laid out
// (TextEngine::layoutHtml calls it; tests call it directly).
//
// What it reads:
// - `<br/>` (also `<br>` and `</br>`) breaks the line; `<p>` and `</p>` start a new line before the
// text
//   that follows them;
// - `<b>`, `<i>` and `<u>`;
// - `<font color="#RRGGBB" size="58" face="mossa">`, where a size with a sign ("+4", "-12") is
//   relative to the size around it, and a face is an app family name (FontFamilies.h);
// - the entities &amp; &lt; &gt; &quot; &apos; &nbsp; and numeric ones (&#233; &#xE9;);
// - white space as HTML does: each run is one blank, and none at the start or the end of a line,
//   so a text may be written over several indented lines.
// Any other tag is dropped and its content kept; a comment is dropped. Tags that close out of
// order are mended. An attribute value that cannot be read is ignored.
//
// Malformed input (a tag that never ends, an unterminated quote, a broken comment) is shown as
// plain text, the source as it stands, with a failed status. Invalid UTF-8 is mended and reported.
//
// Sizes come out in Pango's units of 1/1024 point; the text engine lays out at 72 dpi, so a
// point is a pixel there.

#include "platform/base/Expected.h"

#include <optional>
#include <string>
#include <string_view>

namespace text {

struct MarkupResult {
    std::string markup; // always well-formed Pango markup in valid UTF-8
    // Failed when the source could not be read as it stands, saying why.
    platform::Status status;
};

// `baseSize` is the size in pixels that relative font sizes start from.
MarkupResult htmlToMarkup(std::string_view html, double baseSize);

// Plain text as markup that shows it letter for letter (invalid UTF-8 mended, control
// characters other than line breaks and tabs dropped).
std::string escapeMarkup(std::string_view text);

// The text as valid UTF-8 (each broken sequence becomes U+FFFD), with `isValid` telling whether
// it was valid already.
std::string validUtf8(std::string_view text, bool* isValid = nullptr);

// The offset of the first byte that does not begin a well-formed UTF-8 sequence (a NUL byte
// counts as one); none when the whole text is well-formed.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

// Font sizes (pixels) are kept within these.
inline constexpr double MIN_FONT_SIZE = 1;
inline constexpr double MAX_FONT_SIZE = 1000;
// Longer sources are cut here; a text this long has no place on a screen.
inline constexpr std::size_t MAX_TEXT_BYTES = std::size_t(16) * 1024;
// Deeper nesting than this is dropped, which keeps the layout's attribute work bounded.
inline constexpr int MAX_TAG_DEPTH = 32;

} // namespace text
