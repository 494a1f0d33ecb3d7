/*
 * Turns single pieces of HTML source, such as an entity, a colour or a font size, into values for
 * Pango markup. The functions keep no state, so they can be called in any order. The parsers
 * refuse what they cannot read with an empty optional and leave the fallback to the caller.
 * Numeric entities, colour digits and sizes all go through one strict digit reader.
 */
#include "platform/text/HtmlValues.h"

#include "platform/text/HtmlMarkup.h"

#include <algorithm>
#include <cmath>

namespace text::htmlvalues {

namespace {

// Takes digits alone: a sign, a blank or an empty string fails. The limit of 8 digits keeps the
// sum from overflowing, as FFFFFFFF just fills 32 bits.
std::optional<uint32_t> parseNumber(std::string_view digits, int base) {
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    uint32_t v = 0;
    for (const char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        }
        if (d < 0) {
            return std::nullopt;
        }
        v = v * uint32_t(base) + uint32_t(d);
    }
    return v;
}

} // namespace

bool isDroppedControl(uint32_t cp) {
    return (cp < 0x20 && cp != '\n' && cp != '\t') || cp == 0x7F;
}

// Does not check the code point, so callers must rule out surrogates and values above 0x10FFFF
// first, as decodeEntity does. For example, 0xE9 becomes the bytes C3 A9.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

void appendEscaped(std::string& out, std::string_view textPart) {
    for (const char c : textPart) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (!isDroppedControl(uint8_t(c))) {
                out += c;
            }
        }
    }
}

// The result is plain text, not markup: "lt" gives a bare "<", which still has to be escaped
// before it goes into markup.
std::optional<std::string> decodeEntity(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
    for (const auto& [n, value] : NAMED) {
        if (n == name) {
            return std::string(value);
        }
    }
    if (name.size() < 2 || name[0] != '#') {
        return std::nullopt;
    }
    const bool isHex = name[1] == 'x' || name[1] == 'X';
    const std::optional<uint32_t> cp = parseNumber(name.substr(isHex ? 2 : 1), isHex ? 16 : 10);
    if (!cp) {
        return std::nullopt;
    }
    std::string out;
    // Zero has to be caught here, or the control check below would drop it without a trace.
    if (*cp == 0 || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF)) {
        appendUtf8(out, 0xFFFD);
    } else if (!isDroppedControl(*cp)) {
        appendUtf8(out, *cp);
    }
    return out;
}

std::optional<std::string> parseColor(std::string_view v) {
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 4)) {
        return std::nullopt;
    }
    std::string out = "#";
    for (const char c : v.substr(1)) {
        if (!parseNumber(std::string_view(&c, 1), 16)) {
            return std::nullopt;
        }
        const char lower = c >= 'A' && c <= 'F' ? char(c - 'A' + 'a') : c;
        // The short form doubles each digit: "#1aF" becomes "#11aaff".
        out.append(v.size() == 4 ? 2 : 1, lower);
    }
    return out;
}

// With a current size of 58, "+4" gives 62, while "-80" gives -22, which is raised to
// MIN_FONT_SIZE.
std::optional<double> parseSize(std::string_view v, double current) {
    if (v.empty()) {
        return std::nullopt;
    }
    const bool isRelative = v[0] == '+' || v[0] == '-';
    const double sign = v[0] == '-' ? -1 : 1;
    const std::string_view number = isRelative ? v.substr(1) : v;
    const std::size_t dot = number.find('.');
    // Digits are required before the dot, so ".5" is refused.
    const std::optional<uint32_t> whole = parseNumber(number.substr(0, dot), 10);
    if (!whole) {
        return std::nullopt;
    }
    double value = double(*whole);
    if (dot != std::string_view::npos) {
        const std::string_view fraction = number.substr(dot + 1, 6);
        const std::optional<uint32_t> f = parseNumber(fraction, 10);
        if (!f || number.size() - dot - 1 > 6) {
            return std::nullopt;
        }
        // Dividing by the digit count keeps leading zeros: in "1.05" the fraction reads as 5, over
        // 100.
        value += double(*f) / std::pow(10.0, double(fraction.size()));
    }
    const double size = isRelative ? current + sign * value : value;
    return std::clamp(size, MIN_FONT_SIZE, MAX_FONT_SIZE);
}

} // namespace text::htmlvalues
