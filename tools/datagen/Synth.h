#pragma once
// The building blocks of the generated sounds: oscillators, envelopes, filters and mixing on
// mono signals of real samples at one sample rate. The sound recipes (SoundParts, SoundEffects)
// combine them; Wav turns the finished signal into a file.
//
// Anything that changes over a sound's life (a pitch, a gain, a cut-off) is a Curve of the time
// in seconds from the signal's start, so a glide, a vibrato or a swell needs no special case.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace datagen {

inline constexpr int SAMPLE_RATE = 44100;

// Samples at SAMPLE_RATE, full scale at -1 and 1.
using Signal = std::vector<double>;
using Curve = std::function<double(double seconds)>;

// One resonance of a voice: its centre, its sharpness and its level.
struct Formant {
    Curve hz;
    double q = 5.0;
    double gain = 1.0;
};

class Synth {
public:
    Synth() = delete;

    static std::size_t frames(double seconds);
    static double seconds(std::size_t frames);

    // Oscillators.
    static Signal sine(double seconds, const Curve& hz);
    // The harmonics of hz up to 10 kHz, harmonic k at 1 / k^tilt: a band-limited sawtooth for
    // tilt 1, darker above it.
    static Signal buzz(double seconds, const Curve& hz, double tilt);

    // Curves.
    static Curve constant(double value);
    // From one value to another over the given time, evenly in ratio (for pitches and
    // cut-offs), then held.
    static Curve glide(double from, double to, double seconds);
    // A straight line through the given (time, value) points, held before the first and after
    // the last.
    static Curve points(std::vector<std::pair<double, double>> knots);
    // The base pitch swung by depth semitones at rate Hz.
    static Curve vibrato(Curve base, double rateHz, double depthSemitones);
    // A rise over attack seconds, then an exponential fall with the given time constant.
    static Curve strike(double attack, double decay);
    // A rise over attack seconds, a hold, and a fall over release seconds ending at length.
    static Curve swell(double attack, double release, double length);

    // Shaping and filtering.
    static void applyGain(Signal& signal, const Curve& gain);
    static Signal lowpass(const Signal& in, const Curve& cutoffHz);
    static Signal highpass(const Signal& in, const Curve& cutoffHz);
    // A resonant band around the centre, unity gain at the centre.
    static Signal bandpass(const Signal& in, const Curve& centreHz, double q);
    // The sum of the source through each formant's band: a vowel from a buzz.
    static Signal formants(const Signal& source, std::span<const Formant> bands);

    // Mixing and finishing.
    static void mixInto(Signal& into, const Signal& sound, double atSeconds, double gain = 1.0);
    static double peak(const Signal& signal);
    // Linear fades over the first and last samples, so that a sound neither starts nor stops
    // with a click; the first and the last sample become 0.
    static void fadeEnds(Signal& signal, double inSeconds, double outSeconds);
    // Scales the signal so that its peak lies at the given level against full scale (-3 is
    // 3 dB below it).
    static void normalise(Signal& signal, double peakDb);
};

} // namespace datagen
