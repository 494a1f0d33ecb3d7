#pragma once
// Small number functions used across the app: range tests and zero-padded number texts (the
// sound ids are made with getString(n, 3): 5 becomes "005").

#include <string>
#include <string_view>

namespace framework {

class NumUtil {
public:
    NumUtil() = delete;

    // min < value < max.
    static bool isBetween(double value, double min, double max) {
        return min < value && value < max;
    }
    // min <= value <= max.
    static bool isBetweenOrEqual(double value, double min, double max) {
        return min <= value && value <= max;
    }

    // The value's text form with `leadingChar` repeated in front of it as many times as
    // `minDigits` exceeds the length of the text of its integer part (truncated toward zero):
    // (7, 3) gives "007", (7.5, 3) "007.5", (250, 2) "250".
    static std::string getString(double value, int minDigits, std::string_view leadingChar = "0");

    // The usual text form of a number: whole numbers without a fraction ("7", "-250"), others in
    // the shortest form that reads back to the same value ("7.5", "0.1"), very large or very small
    // magnitudes with an exponent ("1e+21", "1e-7"), and "NaN", "Infinity", "-Infinity".
    static std::string toString(double value);
};

} // namespace framework
