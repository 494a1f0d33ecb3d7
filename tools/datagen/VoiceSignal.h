#pragma once
// The sound work between the speech engine and the voice-line files: the engine hands over a
// WAV file at its own sample rate, which decode reads into a signal, resample brings to
// SAMPLE_RATE and trimSilence cuts to the speech itself, so that VoiceScript can place each
// part of a line at the moment it must be heard. All of it is plain arithmetic on the samples,
// so the same engine output always gives the same bytes.

#include "tools/datagen/Synth.h"

#include <cstdint>
#include <span>
#include <string>

namespace datagen {

struct DecodedSound {
    Signal signal; // full scale at -1 and 1
    int sampleRate = 0;
    std::string error; // empty when the bytes held a sound
    bool isOk() const { return error.empty(); }
};

class VoiceSignal {
public:
    VoiceSignal() = delete;

    // Samples below this level (against full scale) count as silence when trimming.
    static constexpr double SILENCE_LEVEL = 0.01;
    // Kept on both sides of the speech, so that no consonant loses its edge.
    static constexpr double TRIM_MARGIN_SECONDS = 0.01;

    // 16-bit PCM WAV, mono (or the first channel of more). A data chunk that claims more bytes
    // than follow, as a streamed file's does, is read up to the end of the bytes.
    static DecodedSound decode(std::span<const std::uint8_t> bytes);
    // From the given rate to SAMPLE_RATE through a windowed sinc that also removes anything
    // above the lower rate's band.
    static Signal resample(const Signal& in, int fromRate);
    // Drops the silence before the first and after the last sample above SILENCE_LEVEL, less
    // the margin; a silent signal becomes empty.
    static Signal trimSilence(const Signal& in);
};

} // namespace datagen
