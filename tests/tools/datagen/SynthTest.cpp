/*
 * Tests the synthesiser's building blocks on signals whose right answer can be worked out
 * beforehand. Filters are judged by their gain on steady tones, the sine by the cycles in a glide,
 * and fading and normalising by the ends and peak they leave.
 */
#include "tools/datagen/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace datagen {
namespace {

// The level of the second half of a signal, once a filter has settled.
double settledRms(const Signal& signal) {
    // The divisor is the size less the skipped half, which is the exact count for odd sizes too.
    // The signal must not be empty.
    double sum = 0.0;
    for (std::size_t i = signal.size() / 2; i < signal.size(); ++i) {
        sum += signal[i] * signal[i];
    }
    return std::sqrt(sum / double(signal.size() - signal.size() / 2));
}

TEST(Synth, FiltersPassTheirBandAndDampTheRest) {
    struct Case {
        std::string name;
        std::function<Signal(const Signal&)> filter;
        double toneHz;
        double lowestGain;
        double highestGain;
    };
    // The tones lie well inside, at, or well outside the band around this frequency. At the cutoff
    // a lowpass gain of about 0.707, or -3 dB, is expected, hence the bounds 0.68 and 0.73.
    const Curve at1k = Synth::constant(1000.0);
    const Case cases[] = {
        {"lowpass below", [&](const Signal& s) { return Synth::lowpass(s, at1k); }, 100.0, 0.97,
         1.03},
        {"lowpass at", [&](const Signal& s) { return Synth::lowpass(s, at1k); }, 1000.0, 0.68,
         0.73},
        {"lowpass above", [&](const Signal& s) { return Synth::lowpass(s, at1k); }, 10000.0, 0.0,
         0.02},
        {"highpass below", [&](const Signal& s) { return Synth::highpass(s, at1k); }, 100.0, 0.0,
         0.02},
        {"highpass above", [&](const Signal& s) { return Synth::highpass(s, at1k); }, 10000.0, 0.97,
         1.03},
        {"bandpass at", [&](const Signal& s) { return Synth::bandpass(s, at1k, 5.0); }, 1000.0,
         0.97, 1.03},
        {"bandpass below", [&](const Signal& s) { return Synth::bandpass(s, at1k, 5.0); }, 250.0,
         0.0, 0.1},
        {"bandpass above", [&](const Signal& s) { return Synth::bandpass(s, at1k, 5.0); }, 4000.0,
         0.0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Signal tone = Synth::sine(0.2, Synth::constant(c.toneHz));
        // Dividing by the tone's own level cancels the sine's RMS, so 1 means that it passed
        // unchanged.
        const double gain = settledRms(c.filter(tone)) / settledRms(tone);
        EXPECT_GE(gain, c.lowestGain);
        EXPECT_LE(gain, c.highestGain);
    }
}

TEST(Synth, SineFollowsItsPitchCurve) {
    // One second gliding evenly in ratio from 100 to 400 Hz holds 300 / ln(4) cycles.
    const Signal glide = Synth::sine(1.0, Synth::glide(100.0, 400.0, 1.0));
    int upwardCrossings = 0;
    for (std::size_t i = 1; i < glide.size(); ++i) {
        // One upward crossing marks one cycle. The sum comes to about 216.4 cycles, and the
        // tolerance allows for the partial cycle and the uncounted start.
        upwardCrossings += glide[i - 1] < 0.0 && glide[i] >= 0.0 ? 1 : 0;
    }
    EXPECT_NEAR(upwardCrossings, 300.0 / std::log(4.0), 1.5);
}

TEST(Synth, FadedAndNormalisedSignalStartsAndEndsSilentWithItsPeakAtTheLevel) {
    Signal signal = Synth::sine(0.5, Synth::constant(440.0));
    for (double& s : signal) {
        // Puts the peak near 3.5 and shifts the signal off centre, so neither the zero ends nor
        // the level can come out right by chance.
        s = 3.0 * s + 0.5;
    }
    // Fading comes first because it may lower the peak that normalising measures, while scaling
    // afterwards keeps the zero ends at zero.
    Synth::fadeEnds(signal, 0.01, 0.02);
    Synth::normalise(signal, -3.0);
    EXPECT_EQ(signal.front(), 0.0);
    EXPECT_EQ(signal.back(), 0.0);
    EXPECT_NEAR(20.0 * std::log10(Synth::peak(signal)), -3.0, 1e-9);
}

TEST(Synth, NormalisingSilenceLeavesItSilent) {
    Signal silence(100, 0.0);
    // The peak is 0 here, and a gain found by dividing by it would not be finite and would turn
    // the samples into NaN.
    Synth::normalise(silence, -3.0);
    EXPECT_EQ(Synth::peak(silence), 0.0);
}

} // namespace
} // namespace datagen
