#pragma once
// The one source of randomness of the generated sounds. Every sound seeds its own Noise, so a
// sound comes out the same whatever was made before it. std::mt19937's sequence is fixed by the
// language, and the scaling to real numbers is done here rather than by the library's
// distributions, whose results differ between library versions: the same seed gives the same
// bytes everywhere.

#include "tools/datagen/Synth.h"

#include <cstdint>
#include <random>
#include <string_view>

namespace datagen {

class Noise {
public:
    explicit Noise(std::uint32_t seed);
    // A seed taken from a name, so each sound keeps its noise when others are added.
    static std::uint32_t seedFor(std::string_view name);

    // Uniform in [-1, 1).
    double next();
    // Uniform in [low, high).
    double uniform(double low, double high);
    // White noise, uniform in [-1, 1).
    Signal white(double seconds);

private:
    std::mt19937 _engine;
};

} // namespace datagen
