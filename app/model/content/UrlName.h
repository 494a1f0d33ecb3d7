#pragma once
// The name rule for image files handed to the sticker registry as URLs: the query is cut off,
// the rest percent-decoded, and the name is the last path segment without its extension. The
// sticker id is made from that name.

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Decodes "%XX" as the byte XX and "%uXXXX" as the UTF-8 form of the character U+XXXX (a
// surrogate pair given as two such sequences as one character, a lone surrogate as U+FFFD).
// A "%" that starts neither stays as it is. Decoding %XX as bytes undoes the percent-encoding
// of file URLs, which encode a UTF-8 name byte by byte.
std::string unescapeUrl(std::string_view text);

// The text before the first "?", or all of it.
std::string_view withoutQuery(std::string_view url);

// The name of the file a URL points to: after cutting the query and decoding, the last path
// segment (after the last "/" or "\") up to its last "." that a letter, digit or underscore
// follows. Nothing when there is no such "." or nothing stands before it.
std::optional<std::string> findNameInUrl(std::string_view url);

} // namespace app
