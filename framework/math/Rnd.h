#pragma once
// The shared random source: the same operations as Random, over one Random made on first use
// and kept for the life of the program. Rnd is never instantiated: it has no constructor, so
// trying is a compile error. Use a Random of your own for a local or seeded source.

#include "framework/math/Random.h"

namespace framework {

class Rnd {
public:
    Rnd() = delete;

    static double number() { return shared().number(); }
    static int32_t integer(int32_t max) { return shared().integer(max); }
    static int32_t integer(int32_t min, int32_t max) { return shared().integer(min, max); }
    static double real(double max) { return shared().real(max); }
    static double real(double min, double max) { return shared().real(min, max); }
    static bool boolean(double chance = 0.5) { return shared().boolean(chance); }
    static int sign(double chance = 0.5) { return shared().sign(chance); }
    static int bit(double chance = 0.5) { return shared().bit(chance); }
    static std::vector<int32_t> array(int length, int32_t min, int32_t max,
                                      bool duplicates = false) {
        return shared().array(length, min, max, duplicates);
    }
    static std::vector<double> realArray(int length, double min, double max,
                                         bool duplicates = false) {
        return shared().realArray(length, min, max, duplicates);
    }
    template <typename T> static std::vector<T> randomizeArray(const std::vector<T>& input) {
        return shared().randomizeArray(input);
    }

    // Restarts the shared source from a seed, so a test of code that draws from Rnd repeats.
    static void seed(uint64_t seed) { shared() = Random(seed); }

private:
    static Random& shared();
};

} // namespace framework
