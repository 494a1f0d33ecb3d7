#pragma once
// Turns a finished signal into the bytes of a WAV file: 16-bit PCM, mono, at SAMPLE_RATE. The
// sound effects hand their signals here; OutputFolder writes the bytes. Samples beyond full
// scale are clamped, never wrapped, and a sample that is not finite becomes silence.

#include "tools/datagen/Synth.h"

#include <cstdint>
#include <vector>

namespace datagen {

class Wav {
public:
    Wav() = delete;

    static constexpr int BITS_PER_SAMPLE = 16;
    static constexpr int CHANNELS = 1;
    // The RIFF header, the format chunk and the data chunk's header.
    static constexpr std::size_t HEADER_BYTES = 44;

    static std::vector<std::uint8_t> encode(const Signal& signal);
};

} // namespace datagen
