/*
 * Turns an image file's URL into the bare name from which a sticker id is made. `findNameInUrl`
 * drives the rest: it cuts the query, has `unescapeUrl` decode what is left, and then searches the
 * last path segment for its extension. Decoding tries a "%u" sequence, then a "%XX" byte, and
 * otherwise keeps the character, so malformed escapes pass through instead of failing. The
 * functions share no state.
 */
#include "app/model/content/UrlName.h"

#include <cstddef>
#include <cstdint>

namespace app {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
// "%uXXXX" and "%XX".
constexpr std::size_t UNIT_LENGTH = 6;
constexpr std::size_t BYTE_LENGTH = 3;

// Accepts both cases, so "%c3" and "%C3" decode alike; -1 marks a character that is no hex digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The value of `digits` hex digits at `at`, or nothing when the text is too short or one is
// not a hex digit.
std::optional<std::uint32_t> readHex(std::string_view text, std::size_t at, std::size_t digits) {
    // Checked before the loop, so an escape cut off at the end of the text is refused without
    // reading past it.
    if (at + digits > text.size()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

bool isHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
// Each half carries ten bits above 0x10000: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = U+1F600.
// The caller has checked both ranges, without which the subtractions would wrap.
char32_t combineSurrogates(std::uint32_t high, std::uint32_t low) {
    return static_cast<char32_t>(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
}

// Writes one to four bytes by size of the code; U+00E9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    const auto byte = [&out](std::uint32_t value) { out.push_back(static_cast<char>(value)); };
    const auto code = static_cast<std::uint32_t>(c);
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

// A "%uXXXX" code unit at `at`, or nothing.
std::optional<std::uint32_t> readUnit(std::string_view text, std::size_t at) {
    // `at` may lie past the end, as when a high surrogate closes the text, so the length is tested
    // before any character is read.
    if (at + 1 >= text.size() || text[at] != '%' || text[at + 1] != 'u') {
        return std::nullopt;
    }
    return readHex(text, at + 2, 4);
}

// Decodes the "%u" sequence at `at` (one or, for a surrogate pair, two) and returns how many
// characters of `text` it took, or 0 when there is none.
std::size_t decodeUnit(std::string_view text, std::size_t at, std::string& out) {
    const auto unit = readUnit(text, at);
    if (!unit) {
        return 0;
    }
    if (isHighSurrogate(*unit)) {
        const auto low = readUnit(text, at + UNIT_LENGTH);
        if (low && isLowSurrogate(*low)) {
            appendUtf8(out, combineSurrogates(*unit, *low));
            return 2 * UNIT_LENGTH;
        }
    }
    // Only the lone half is consumed, so whatever follows it is decoded on its own.
    if (isHighSurrogate(*unit) || isLowSurrogate(*unit)) {
        appendUtf8(out, REPLACEMENT_CHARACTER);
        return UNIT_LENGTH;
    }
    appendUtf8(out, static_cast<char32_t>(*unit));
    return UNIT_LENGTH;
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::string unescapeUrl(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '%') {
            out.push_back(text[at++]);
            continue;
        }
        if (const std::size_t taken = decodeUnit(text, at, out); taken > 0) {
            at += taken;
            continue;
        }
        if (const auto value = readHex(text, at + 1, 2)) {
            out.push_back(static_cast<char>(*value));
            at += BYTE_LENGTH;
            continue;
        }
        out.push_back(text[at++]);
    }
    return out;
}

std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

std::optional<std::string> findNameInUrl(std::string_view url) {
    // The query goes first, so an encoded "%3F" in a file name is not taken for its start.
    const std::string decoded = unescapeUrl(withoutQuery(url));
    const std::size_t separator = decoded.find_last_of("/\\");
    const std::string_view segment =
        std::string_view(decoded).substr(separator == std::string::npos ? 0 : separator + 1);
    // Walks back over the dots: "cat.v2.png" gives "cat.v2", while in "cat.png." the last dot has
    // nothing after it and the result is "cat". Stopping at dot 0 refuses ".png" and keeps `dot -
    // 1` from wrapping.
    for (std::size_t dot = segment.rfind('.'); dot != std::string_view::npos && dot > 0;
         dot = segment.rfind('.', dot - 1)) {
        if (dot + 1 < segment.size() && isNameCharacter(segment[dot + 1])) {
            return std::string(segment.substr(0, dot));
        }
    }
    return std::nullopt;
}

} // namespace app
