/*
 * Builds its draws on one 64-bit generator: number() feeds real(), which feeds integer() and the
 * lists. Lists without repeats first check that the range holds enough values, since their drawing
 * loop ends only when the list is full.
 */
#include "framework/math/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

namespace framework {

namespace {

// Doubles ordered as integers, so the count of representable values between two finite doubles
// is a difference.
int64_t orderedBits(double v) {
    const auto bits = std::bit_cast<int64_t>(v);
    // Negative doubles have bit patterns that grow as the value falls, so they are mirrored below
    // zero. Both -0.0 and 0.0 map to 0, and the negative value nearest zero maps to -1.
    return bits < 0 ? std::numeric_limits<int64_t>::min() - bits : bits;
}

bool holdsDistinctValues(double min, double max, int length) {
    if (length <= 1) {
        return true;
    }
    if (!std::isfinite(min) || !std::isfinite(max) || !(max > min)) {
        return false;
    }
    // The true difference is below 2^64, so unsigned arithmetic gives it exactly.
    const uint64_t count =
        static_cast<uint64_t>(orderedBits(max)) - static_cast<uint64_t>(orderedBits(min));
    // The difference counts min but not max, matching the half-open range of real().
    return count >= static_cast<uint64_t>(length);
}

template <typename T, typename Draw> std::vector<T> drawDistinct(int length, Draw draw) {
    std::vector<T> result;
    std::unordered_set<T> seen;
    while (static_cast<int>(result.size()) < length) {
        const T value = draw();
        // insert reports false for a value already seen, so a repeat is dropped and drawn again.
        // The closer length is to the size of the range, the more draws this takes.
        if (seen.insert(value).second) {
            result.push_back(value);
        }
    }
    return result;
}

} // namespace

Random::Random() : _math(std::random_device{}()) {}

Random::Random(uint64_t seed) : _math(seed) {}

double Random::number() {
    // 53 random bits over [0, 1): never 1, unlike some library distributions.
    return static_cast<double>(_math() >> 11) * 0x1.0p-53;
}

int32_t Random::integer(int32_t max) {
    return integer(0, max);
}

int32_t Random::integer(int32_t min, int32_t max) {
    // Adding 1 as a double cannot overflow, even for the largest int32_t. For integer(1, 3) the
    // draw covers [1, 4), and floor gives 1, 2 or 3.
    const double top = static_cast<double>(max) + 1;
    const double value = std::floor(real(static_cast<double>(min), top));
    // Rounding may land on the excluded end of the range; the largest included value stands.
    const double highest = std::max(static_cast<double>(min), static_cast<double>(max));
    // The bounds are sorted because std::clamp needs the lower one first, even when max is below
    // min.
    const double lowest = std::min(static_cast<double>(min), static_cast<double>(max));
    return static_cast<int32_t>(std::clamp(value, lowest, highest));
}

double Random::real(double max) {
    return real(0, max);
}

double Random::real(double min, double max) {
    const double value = number() * (max - min) + min;
    // Rounding in the sum can reach max, so the nearest double below it is returned to keep max
    // excluded.
    if (max > min && value >= max) {
        return std::nextafter(max, min);
    }
    return value;
}

bool Random::boolean(double chance) {
    return number() < chance;
}

int Random::sign(double chance) {
    return number() < chance ? 1 : -1;
}

int Random::bit(double chance) {
    return number() < chance ? 1 : 0;
}

std::vector<int32_t> Random::array(int length, int32_t min, int32_t max, bool duplicates) {
    if (duplicates) {
        std::vector<int32_t> result;
        for (int i = 0; i < length; ++i) {
            result.push_back(integer(min, max));
        }
        return result;
    }
    // Widening to 64 bits keeps the subtraction from overflowing. A range of 0 to 4 allows length
    // 5, as 4 < 4 is false, and an empty shuffle (length 0, 0 to -1) passes too.
    if (static_cast<int64_t>(max) - min < static_cast<int64_t>(length) - 1) {
        throw std::invalid_argument(ARRAY_NEVER_FILLED);
    }
    return drawDistinct<int32_t>(length, [&] { return integer(min, max); });
}

std::vector<double> Random::realArray(int length, double min, double max, bool duplicates) {
    if (duplicates) {
        std::vector<double> result;
        for (int i = 0; i < length; ++i) {
            result.push_back(real(min, max));
        }
        return result;
    }
    if (!holdsDistinctValues(min, max, length)) {
        throw std::invalid_argument(ARRAY_NEVER_FILLED);
    }
    return drawDistinct<double>(length, [&] { return real(min, max); });
}

} // namespace framework
