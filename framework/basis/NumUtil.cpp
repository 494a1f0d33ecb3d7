/*
 * Turns doubles into text: special values are answered first, then std::to_chars writes the
 * shortest digits in fixed or scientific form, and scientific text gets its exponent rewritten.
 * Padding builds on that same text.
 */
#include "framework/basis/NumUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace framework {

namespace {

// Exponents are written signed and without padding: "1e-07" becomes "1e-7", "1e21" "1e+21".
std::string withPlainExponent(std::string_view text) {
    const auto e = text.find('e');
    if (e == std::string_view::npos) {
        return std::string(text);
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over first; "1e-07" parses
    // as -7 and loses its zero.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    return std::string(text.substr(0, e)) + (exponent < 0 ? "e-" : "e+") +
           std::to_string(std::abs(exponent));
}

} // namespace

std::string NumUtil::toString(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0"; // -0 included
    }
    const double magnitude = std::fabs(value);
    const bool isFixed = magnitude >= 1e-6 && magnitude < 1e21;
    // Fixed form is kept to magnitudes from 1e-6 up to 1e21, so its longest text fits easily in 64
    // characters.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value,
                      isFixed ? std::chars_format::fixed : std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    return isFixed ? std::string(text) : withPlainExponent(text);
}

std::string NumUtil::getString(double value, int minDigits, std::string_view leadingChar) {
    const std::string text = toString(value);
    const auto integerLength = static_cast<int>(toString(std::trunc(value)).size());
    std::string result;
    // The whole of leadingChar is added for each missing digit, so a longer string widens the
    // result further.
    for (int i = integerLength; i < minDigits; ++i) {
        result += leadingChar;
    }
    return result + text;
}

} // namespace framework
