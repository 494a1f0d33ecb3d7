#pragma once
// Random numbers for the app's animations and shuffles: uniform reals, integers with both ends
// included, weighted coins, and lists with or without repeats. Instantiate one for a local
// source (a fixed seed makes it repeatable in tests), or use the shared one through `Rnd`.

#include <cstdint>
#include <random>
#include <vector>

namespace framework {

class Random {
public:
    // Seeded from the system's entropy source.
    Random();
    explicit Random(uint64_t seed);

    // Uniform over [0, 1).
    double number();
    // Uniform over 0..max, both included.
    int32_t integer(int32_t max);
    // Uniform over min..max, both included.
    int32_t integer(int32_t min, int32_t max);
    // Uniform over [0, max).
    double real(double max);
    // Uniform over [min, max).
    double real(double min, double max);
    // True with probability `chance`.
    bool boolean(double chance = 0.5);
    // 1 with probability `chance`, else -1.
    int sign(double chance = 0.5);
    // 1 with probability `chance`, else 0.
    int bit(double chance = 0.5);

    // `length` values drawn by integer(min, max). Without duplicates each value appears once;
    // a range too small for that throws std::invalid_argument with ARRAY_NEVER_FILLED.
    std::vector<int32_t> array(int length, int32_t min, int32_t max, bool duplicates = false);
    // `length` values drawn by real(min, max); without duplicates, a range that cannot hold
    // `length` distinct values (max <= min, or too few representable numbers) throws the same.
    std::vector<double> realArray(int length, double min, double max, bool duplicates = false);

    // A new list with the elements of `input` in a random order.
    template <typename T> std::vector<T> randomizeArray(const std::vector<T>& input) {
        const auto order =
            array(static_cast<int>(input.size()), 0, static_cast<int32_t>(input.size()) - 1);
        std::vector<T> result;
        result.reserve(input.size());
        for (const int32_t index : order) {
            result.push_back(input[static_cast<std::size_t>(index)]);
        }
        return result;
    }

    static constexpr const char* ARRAY_NEVER_FILLED =
        "The array will never be filled. Increase the range between min and max or decrease the "
        "length.";

private:
    std::mt19937_64 _math;
};

} // namespace framework
