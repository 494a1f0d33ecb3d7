/*
 * Checks the ranges, repeatability and refusals of Random, and that the static Rnd gives the same
 * results as a Random with the same seed. Range tests draw many times and look at the bounds or at
 * the set of results. The generators start from the fixed SEED, so a failure can be repeated.
 * Where the order of drawn values does not matter, the tests sort them or put them into a set
 * before comparing.
 */
#include "framework/math/Random.h"
#include "framework/math/Rnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <type_traits>

using framework::Random;
using framework::Rnd;

namespace {

constexpr uint64_t SEED = 20240305;
// With at most six values in a table range, this many draws leave practically no chance of missing
// one.
constexpr int DRAWS = 2000;

} // namespace

TEST(Random, DrawsIntegersOverTheWholeRangeWithBothEndsIncluded) {
    struct Case {
        int32_t min, max;
        bool isOneArgument;
    };
    // The one-argument form counts from 0, so integer(3) gives 0 to 3. The range 5..5 has a single
    // possible result.
    const Case cases[] = {{0, 3, true}, {1, 6, false}, {-2, 2, false}, {5, 5, false}};
    Random random(SEED);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int32_t> seen;
        for (int i = 0; i < DRAWS; ++i) {
            seen.insert(c.isOneArgument ? random.integer(c.max) : random.integer(c.min, c.max));
        }
        // The set is sorted, so its first and last elements are the extremes; a size of max - min
        // + 1, which is 5 for -2..2, rules out gaps.
        EXPECT_EQ(*seen.begin(), c.min);
        EXPECT_EQ(*seen.rbegin(), c.max);
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min + 1);
    }
}

TEST(Random, DrawsIntegersAtTheEdgesOfTheInt32Range) {
    Random random(SEED);
    for (int i = 0; i < DRAWS; ++i) {
        // INT32_MAX + 1 does not fit in 32 bits, so an exclusive upper end computed in int32_t
        // would overflow here.
        const int32_t top = random.integer(INT32_MAX - 1, INT32_MAX);
        EXPECT_TRUE(top == INT32_MAX - 1 || top == INT32_MAX);
        const int32_t bottom = random.integer(INT32_MIN, INT32_MIN + 1);
        EXPECT_TRUE(bottom == INT32_MIN || bottom == INT32_MIN + 1);
    }
}

TEST(Random, DrawsRealsBelowTheUpperEnd) {
    Random random(SEED);
    for (int i = 0; i < DRAWS; ++i) {
        const double n = random.number();
        EXPECT_TRUE(n >= 0 && n < 1);
        const double one = random.real(1);
        EXPECT_TRUE(one >= 0 && one < 1);
        const double angle = random.real(-180, 180);
        EXPECT_TRUE(angle >= -180 && angle < 180);
    }
    // Even a range whose width rounds the product up stays below its end.
    const double tiny = random.real(1, std::nextafter(1.0, 2.0));
    // The end is the very next double after 1 and is excluded, so 1 is the one result left.
    EXPECT_EQ(tiny, 1.0);
}

TEST(Random, WeighsCoinsByTheirChance) {
    Random random(SEED);
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(random.boolean(1));
        EXPECT_FALSE(random.boolean(0));
        EXPECT_EQ(random.sign(1), 1);
        EXPECT_EQ(random.sign(0), -1);
        EXPECT_EQ(random.bit(1), 1);
        EXPECT_EQ(random.bit(0), 0);
    }
    std::set<int> signs;
    for (int i = 0; i < 100; ++i) {
        // Without an argument sign() can go either way, and a hundred draws must show both
        // results.
        signs.insert(random.sign());
    }
    EXPECT_EQ(signs, (std::set<int>{-1, 1}));
}

TEST(Random, RepeatsItsSequenceForTheSameSeed) {
    Random a(SEED), b(SEED);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.number(), b.number());
    }
    EXPECT_EQ(a.array(6, 1, 6), b.array(6, 1, 6));
}

TEST(Random, ArrayWithoutDuplicatesHoldsEachValueOnceOrRefusesARangeTooSmall) {
    Random random(SEED);
    // Four distinct values out of 1..4 must be a permutation, so sorting gives a fixed result.
    auto permutation = random.array(4, 1, 4);
    std::sort(permutation.begin(), permutation.end());
    EXPECT_EQ(permutation, (std::vector<int32_t>{1, 2, 3, 4}));
    // Length 0 needs no values, so even the reversed range 0..-1 is accepted.
    EXPECT_TRUE(random.array(0, 0, -1).empty());
    EXPECT_EQ(random.array(1, 7, 7), std::vector<int32_t>{7});
    EXPECT_EQ(random.array(3, 2, 9, true).size(), 3u);
    try {
        // 1..4 holds four values, so five distinct ones cannot exist and the call has to throw
        // instead of drawing forever.
        random.array(5, 1, 4);
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The array will never be filled. Increase the range between min and "
                               "max or decrease the length.");
    }
    EXPECT_THROW(random.array(3, INT32_MAX, INT32_MIN), std::invalid_argument);
}

TEST(Random, RealArrayWithoutDuplicatesRefusesARangeThatCannotHoldDistinctValues) {
    struct Case {
        int length;
        double min, max;
        bool isRefused;
    };
    // With the end excluded, the range from 1 to the double after next holds two values, 1 and
    // next: two distinct draws fit, three do not.
    const double one = 1.0, next = std::nextafter(one, 2.0);
    const Case cases[] = {
        {2, 3, 3, true},                           // every draw is 3
        {2, 4, 3, true},                           // reversed range
        {3, one, std::nextafter(next, 2.0), true}, // two representable values
        {2, one, std::nextafter(next, 2.0), false},
        {2, 0, std::numeric_limits<double>::infinity(), true},
        {1, 3, 3, false}, // one value needs no range
        {0, 3, 3, false},
        {50, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " in [" << c.min << ", " << c.max << ")");
        Random random(SEED);
        if (c.isRefused) {
            EXPECT_THROW(random.realArray(c.length, c.min, c.max), std::invalid_argument);
            continue;
        }
        const auto values = random.realArray(c.length, c.min, c.max);
        EXPECT_EQ(static_cast<int>(std::set<double>(values.begin(), values.end()).size()),
                  c.length);
    }
    Random random(SEED);
    EXPECT_EQ(random.realArray(3, 3, 3, true), (std::vector<double>{3, 3, 3}));
}

TEST(Random, RandomizeArrayShufflesACopy) {
    Random random(SEED);
    const std::vector<std::string> input{"a", "b", "c", "d", "e"};
    auto shuffled = random.randomizeArray(input);
    EXPECT_EQ(input, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    std::sort(shuffled.begin(), shuffled.end());
    // The input is already sorted, so equality after sorting shows that no element was lost or
    // repeated.
    EXPECT_EQ(shuffled, input);
    EXPECT_TRUE(random.randomizeArray(std::vector<int>{}).empty());
    EXPECT_EQ(random.randomizeArray(std::vector<int>{9}), std::vector<int>{9});
}

TEST(Rnd, IsAStaticFrontThatCannotBeInstantiated) {
    static_assert(!std::is_default_constructible_v<Rnd>);
    Rnd::seed(SEED);
    Random same(SEED);
    // Both generators advance in step, so the calls must keep the same order and arguments on both
    // sides.
    EXPECT_EQ(Rnd::number(), same.number());
    EXPECT_EQ(Rnd::integer(1, 6), same.integer(1, 6));
    EXPECT_EQ(Rnd::real(0, 360), same.real(0, 360));
    EXPECT_EQ(Rnd::array(4, 1, 4), same.array(4, 1, 4));
}
