/*
 * Checks NumUtil against tables of inputs and expected results: range tests, padding and
 * conversion to text.
 */
#include "framework/basis/NumUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using framework::NumUtil;

TEST(NumUtil, TellsWhetherAValueLiesBetweenTwoOthers) {
    struct Case {
        double value, min, max;
        bool isBetween, isBetweenOrEqual;
    };
    // isBetween leaves out both ends and isBetweenOrEqual takes them in, so 5 in 5..10 fails the
    // first and passes the second. NaN fails both, as ordered comparisons with it are false.
    const Case cases[] = {
        {5, 5, 10, false, true},     {10, 5, 10, false, true},  {7, 5, 10, true, true},
        {4.99, 5, 10, false, false}, {11, 5, 10, false, false}, {std::nan(""), 0, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumUtil::isBetween(c.value, c.min, c.max), c.isBetween);
        EXPECT_EQ(NumUtil::isBetweenOrEqual(c.value, c.min, c.max), c.isBetweenOrEqual);
    }
}

TEST(NumUtil, PadsTheIntegerPartToTheMinimumDigits) {
    struct Case {
        double value;
        int minDigits;
        const char* leading;
        const char* text;
    };
    // The minimum counts digits before the decimal point: 7.5 with 3 gives "007.5". A number that
    // is already long enough is left whole, so 250 with 2 stays "250".
    const Case cases[] = {
        {7, 3, "0", "007"},   {7.5, 3, "0", "007.5"}, {250, 2, "0", "250"},
        {5, 3, "0", "005"},   {12, 3, " ", " 12"},    {0, 1, "0", "0"},
        {123, 3, "0", "123"}, {1, 0, "0", "1"},       {0.25, 2, "0", "00.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumUtil::getString(c.value, c.minDigits, c.leading), c.text);
    }
}

TEST(NumUtil, WritesNumbersInTheirUsualTextForm) {
    // Plain digits still serve for 1e20 and 0.000001, while 1e21 and 1e-7 switch to exponent form.
    // Minus zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {7, "7"},
        {-250, "-250"},
        {7.5, "7.5"},
        {0.1, "0.1"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1e-7, "1e-7"},
        {0.000001, "0.000001"},
        {1.5e-300, "1.5e-300"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumUtil::toString(value), text);
    }
}
