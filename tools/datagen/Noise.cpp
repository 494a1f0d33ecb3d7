/*
 * Hashes a name to a 32-bit seed with FNV-1a and scales mt19937 draws to doubles; each number
 * takes one draw, so an added or moved call changes the values that follow.
 */
#include "tools/datagen/Noise.h"

namespace datagen {

namespace {

constexpr std::uint32_t FNV_OFFSET = 2166136261u;
constexpr std::uint32_t FNV_PRIME = 16777619u;
// The top 24 bits of a draw fit a double exactly.
constexpr int DROPPED_BITS = 8;
constexpr double UNIT = 1.0 / double(1u << 24);

} // namespace

Noise::Noise(std::uint32_t seed) : _engine(seed) {}

std::uint32_t Noise::seedFor(std::string_view name) {
    std::uint32_t hash = FNV_OFFSET;
    for (const char c : name) {
        // The cast keeps a character above 127 from being sign-extended where char is signed.
        hash = (hash ^ std::uint8_t(c)) * FNV_PRIME;
    }
    return hash;
}

double Noise::next() {
    return uniform(-1.0, 1.0);
}

double Noise::uniform(double low, double high) {
    // A draw of 0x80000000 is shifted to 0x800000, which times 2^-24 is 0.5, so uniform(-1, 1)
    // gives 0.
    const double unit = double(std::uint32_t(_engine()) >> DROPPED_BITS) * UNIT;
    return low + (high - low) * unit;
}

Signal Noise::white(double seconds) {
    Signal out(Synth::frames(seconds));
    for (double& sample : out) {
        sample = next();
    }
    return out;
}

} // namespace datagen
