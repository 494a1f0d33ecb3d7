/*
 * Turns curves into samples by evaluating them sample by sample, at a time counted from the start
 * of the signal in hand. The oscillators add up phase from a pitch curve, the envelopes are curves
 * that applyGain multiplies in, and the three filters share one routine whose coefficients follow
 * a curve. Layers are then summed with mixInto, which may lengthen its target. Nothing is
 * remembered between calls, so each filter run starts from silence and each oscillator from phase
 * 0.
 */
#include "tools/datagen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datagen {

namespace {

// Harmonics stop below this, well under the Nyquist limit, so nothing folds back.
constexpr double BUZZ_TOP_HZ = 10000.0;
// Filter centres are kept inside the band where the formulas hold.
constexpr double MIN_FILTER_HZ = 10.0;
constexpr double MAX_FILTER_HZ = 0.45 * SAMPLE_RATE;
// One over the square root of 2: the flattest response for a second-order low-pass or high-pass,
// with no bump at the cut-off.
constexpr double BUTTERWORTH_Q = 0.7071067811865476;

enum class Band { Low, High, Pass };

// The b values weigh the current and the two previous inputs, the a values the two previous
// outputs.
struct Coefficients {
    double b0, b1, b2, a1, a2;
};

// The usual second-order sections, normalised so that a0 is 1.
Coefficients coefficientsFor(Band band, double hz, double q) {
    // The clamp keeps w strictly between 0 and pi, so the sine stays positive. With a negative
    // alpha, a2 would exceed 1 and the filter would grow without bound. For the same reason q must
    // be positive.
    const double w =
        2 * std::numbers::pi * std::clamp(hz, MIN_FILTER_HZ, MAX_FILTER_HZ) / SAMPLE_RATE;
    const double cosW = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    switch (band) {
    case Band::Low:
        return {(1.0 - cosW) / 2.0 / a0, (1.0 - cosW) / a0, (1.0 - cosW) / 2.0 / a0,
                -2.0 * cosW / a0, (1.0 - alpha) / a0};
    case Band::High:
        return {(1.0 + cosW) / 2.0 / a0, -(1.0 + cosW) / a0, (1.0 + cosW) / 2.0 / a0,
                -2.0 * cosW / a0, (1.0 - alpha) / a0};
    case Band::Pass:
        break;
    }
    return {alpha / a0, 0.0, -alpha / a0, -2.0 * cosW / a0, (1.0 - alpha) / a0};
}

// The coefficients follow the curve sample by sample, so sweeps are smooth.
Signal filter(const Signal& in, Band band, const Curve& hz, double q) {
    Signal out(in.size());
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Coefficients c = coefficientsFor(band, hz(Synth::seconds(i)), q);
        // Uses the older values before they are shifted below; x2 and y2 must be taken over before
        // x1 and y1 are overwritten.
        const double y = c.b0 * in[i] + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
        x2 = x1;
        x1 = in[i];
        y2 = y1;
        y1 = y;
        out[i] = y;
    }
    return out;
}

} // namespace

// Rounds to the nearest sample: 0.0005 s is 22.05 samples and gives 22. Zero and negative times
// give 0.
std::size_t Synth::frames(double seconds) {
    return seconds <= 0.0 ? 0 : std::size_t(std::lround(seconds * SAMPLE_RATE));
}

double Synth::seconds(std::size_t frames) {
    return double(frames) / SAMPLE_RATE;
}

// Phase is counted in cycles and advanced by the pitch of the moment, so a changing pitch bends
// the wave without a jump. At 441 Hz each sample adds 0.01, a full cycle every 100 samples.
// Dropping whole cycles keeps the phase small and precise.
Signal Synth::sine(double length, const Curve& hz) {
    Signal out(frames(length));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = std::sin(2 * std::numbers::pi * phase);
        phase += hz(seconds(i)) / SAMPLE_RATE;
        phase -= std::floor(phase);
    }
    return out;
}

Signal Synth::buzz(double length, const Curve& hz, double tilt) {
    Signal out(frames(length));
    std::vector<double> weights;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double f = hz(seconds(i));
        // Counts the harmonics strictly below the limit: 2500 Hz gives 4 - 1 = 3, up to 7500 Hz. A
        // pitch of 10 kHz or more, or one not above 0, gives silence.
        const int count = f > 0.0 ? int(std::ceil(BUZZ_TOP_HZ / f)) - 1 : 0;
        // The table only grows, so a falling pitch adds weights as needed and a rising one uses
        // just the first count. With tilt 2 they run 1, 0.25, 0.111.
        while (int(weights.size()) < count) {
            weights.push_back(1.0 / std::pow(double(weights.size() + 1), tilt));
        }
        // sin(k x) by the recurrence sin(k x) = 2 cos(x) sin((k - 1) x) - sin((k - 2) x).
        const double x = 2 * std::numbers::pi * phase;
        const double twoCos = 2.0 * std::cos(x);
        // Starts from sin(0) and sin(x) afresh for each sample, so rounding errors of the
        // recurrence don't build up over the sound.
        double previous = 0.0;
        double current = std::sin(x);
        double sum = 0.0;
        for (int k = 1; k <= count; ++k) {
            sum += weights[std::size_t(k - 1)] * current;
            const double next = twoCos * current - previous;
            previous = current;
            current = next;
        }
        out[i] = sum;
        phase += f / SAMPLE_RATE;
        phase -= std::floor(phase);
    }
    return out;
}

Curve Synth::constant(double value) {
    return [value](double) { return value; };
}

// Both ends must be nonzero and of the same sign, as the curve works on their ratio: halfway from
// 400 to 1600 it gives 800. A length of 0 or less gives the end value at once.
Curve Synth::glide(double from, double to, double length) {
    return [from, to, length](double t) {
        const double u = length <= 0.0 ? 1.0 : std::clamp(t / length, 0.0, 1.0);
        return from * std::pow(to / from, u);
    };
}

// The knots must be in ascending time order. Two knots at the same time make a step and no
// division by zero, since the search passes over the empty span. Without knots the value is 0.
Curve Synth::points(std::vector<std::pair<double, double>> knots) {
    return [knots = std::move(knots)](double t) {
        if (knots.empty()) {
            return 0.0;
        }
        if (t <= knots.front().first) {
            return knots.front().second;
        }
        for (std::size_t i = 1; i < knots.size(); ++i) {
            const auto& [t1, v1] = knots[i];
            if (t < t1) {
                const auto& [t0, v0] = knots[i - 1];
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
            }
        }
        return knots.back().second;
    };
}

// Twelve semitones double the pitch, so a depth of 0.2 swings it by about 1.2% each way.
Curve Synth::vibrato(Curve base, double rateHz, double depthSemitones) {
    return [base = std::move(base), rateHz, depthSemitones](double t) {
        return base(t) *
               std::exp2(depthSemitones * std::sin(2 * std::numbers::pi * rateHz * t) / 12.0);
    };
}

// The peak of 1 falls at the end of the attack, and one decay later the value is about 0.37. An
// attack of 0 starts at the peak.
Curve Synth::strike(double attack, double decay) {
    return [attack, decay](double t) {
        if (t < 0.0) {
            return 0.0;
        }
        if (t < attack) {
            return t / attack;
        }
        return std::exp(-(t - attack) / decay);
    };
}

Curve Synth::swell(double attack, double release, double length) {
    return [attack, release, length](double t) {
        if (t < 0.0 || t >= length) {
            return 0.0;
        }
        const double rise = attack <= 0.0 ? 1.0 : t / attack;
        const double fall = release <= 0.0 ? 1.0 : (length - t) / release;
        // When attack and release overlap, the ramps cross below 1: 0.4 s each in a length of 0.4
        // s peaks at 0.5.
        return std::min({1.0, rise, fall});
    };
}

void Synth::applyGain(Signal& signal, const Curve& gain) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= gain(seconds(i));
    }
}

Signal Synth::lowpass(const Signal& in, const Curve& cutoffHz) {
    return filter(in, Band::Low, cutoffHz, BUTTERWORTH_Q);
}

Signal Synth::highpass(const Signal& in, const Curve& cutoffHz) {
    return filter(in, Band::High, cutoffHz, BUTTERWORTH_Q);
}

Signal Synth::bandpass(const Signal& in, const Curve& centreHz, double q) {
    return filter(in, Band::Pass, centreHz, q);
}

// The bands all filter the same source side by side and are summed, not chained. Without bands the
// result is silence of the source's length.
Signal Synth::formants(const Signal& source, std::span<const Formant> bands) {
    Signal out(source.size(), 0.0);
    for (const Formant& band : bands) {
        mixInto(out, bandpass(source, band.hz, band.q), 0.0, band.gain);
    }
    return out;
}

// The target is never shortened, and gaps are filled with zeros. A sound of 6174 samples placed at
// 0.22 s starts at sample 9702 and needs 15876 in all. A negative time counts as 0.
void Synth::mixInto(Signal& into, const Signal& sound, double atSeconds, double gain) {
    const std::size_t start = frames(atSeconds);
    if (into.size() < start + sound.size()) {
        into.resize(start + sound.size(), 0.0);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        into[start + i] += gain * sound[i];
    }
}

double Synth::peak(const Signal& signal) {
    double most = 0.0;
    for (const double sample : signal) {
        most = std::max(most, std::abs(sample));
    }
    return most;
}

void Synth::fadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    const std::size_t n = signal.size();
    // At least two samples are asked for, so that even a fade of 0 s brings the end sample to 0.
    // In a short signal the two fades may overlap and multiply.
    const std::size_t fadeIn = std::min(n, std::max<std::size_t>(frames(inSeconds), 2));
    const std::size_t fadeOut = std::min(n, std::max<std::size_t>(frames(outSeconds), 2));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        signal[i] *= double(i) / double(fadeIn - 1);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        signal[n - 1 - i] *= double(i) / double(fadeOut - 1);
    }
}

// For a peak of 2 and a level of -6 dB the gain is about 0.25. Silence is left as it is, which
// avoids dividing by 0. A fade applied afterwards may lower the peak again.
void Synth::normalise(Signal& signal, double peakDb) {
    const double most = peak(signal);
    if (most <= 0.0) {
        return;
    }
    const double gain = std::pow(10.0, peakDb / 20.0) / most;
    for (double& sample : signal) {
        sample *= gain;
    }
}

} // namespace datagen
