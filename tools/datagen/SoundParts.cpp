/*
 * Builds short raw signals by taking tones or noise from Synth, shaping them with a strike or a
 * filter and mixing the layers. Random values come from the caller's Noise, so an added or removed
 * draw changes whatever is drawn from it later.
 */
#include "tools/datagen/SoundParts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace datagen {

namespace {

constexpr double DROP_LENGTH = 0.035;
constexpr double GRAIN_LENGTH = 0.04;

struct Partial {
    double ratio;
    double gain;
};

// The partials of a small bell: the fundamental, the octave and the bell's own odd ratios.
constexpr std::array<Partial, 5> BELL_PARTIALS{
    {{1.0, 1.0}, {2.0, 0.45}, {2.76, 0.55}, {5.4, 0.25}, {8.93, 0.12}}};

} // namespace

Signal SoundParts::splat(Noise& noise, const SplatShape& shape) {
    Signal burst =
        Synth::lowpass(noise.white(shape.length), Synth::glide(shape.brightHz, shape.dullHz, 0.12));
    Synth::applyGain(burst, Synth::strike(0.002, 0.05));
    Signal body =
        Synth::bandpass(noise.white(shape.length), Synth::glide(1100.0, 600.0, 0.15), 1.5);
    Synth::applyGain(body, Synth::strike(0.004, 0.09));
    Signal thump =
        Synth::sine(shape.length, Synth::glide(shape.thumpHz, shape.thumpHz * 0.45, 0.12));
    Synth::applyGain(thump, Synth::strike(0.002, 0.07));

    Signal out;
    Synth::mixInto(out, burst, 0.0, 1.2);
    Synth::mixInto(out, body, 0.0, 2.0);
    Synth::mixInto(out, thump, 0.0, shape.thumpGain);
    for (int i = 0; i < shape.drops; ++i) {
        // The start is held back so that a drop can ring out: at the default length of 0.4 it
        // falls between 0.06 and 0.4 * 0.7 - 0.035 = 0.245 seconds. The max keeps the range from
        // turning over for splats shorter than 0.15.
        const double at = noise.uniform(0.06, std::max(0.07, shape.length * 0.7 - DROP_LENGTH));
        const double from = noise.uniform(450.0, 900.0);
        Synth::mixInto(out, chirp(DROP_LENGTH, from, from * noise.uniform(1.8, 2.6), 0.012), at,
                       noise.uniform(0.15, 0.3));
    }
    // A drop in a very short splat can run past the end, so the length is set exactly here.
    out.resize(Synth::frames(shape.length), 0.0);
    return out;
}

Signal SoundParts::voice(Noise& noise, double length, const Curve& pitch,
                         std::span<const Formant> vowel, double breath) {
    Signal source = Synth::buzz(length, pitch, 1.0);
    // Breath joins the buzz before the formants, so both take on the vowel's colour.
    Synth::mixInto(source, noise.white(length), 0.0, breath);
    return Synth::formants(source, vowel);
}

Signal SoundParts::bell(double length, double hz, double decay) {
    Signal out(Synth::frames(length), 0.0);
    for (std::size_t i = 0; i < BELL_PARTIALS.size(); ++i) {
        const Partial& partial = BELL_PARTIALS[i];
        Signal tone = Synth::sine(length, Synth::constant(hz * partial.ratio));
        // With a decay of 1 the fundamental keeps 1, while the fifth partial gets 1 / (1 + 0.6 *
        // 4), about 0.29.
        Synth::applyGain(tone, Synth::strike(0.002, decay / (1.0 + 0.6 * double(i))));
        Synth::mixInto(out, tone, 0.0, partial.gain);
    }
    return out;
}

Signal SoundParts::chirp(double length, double fromHz, double toHz, double decay) {
    Signal out = Synth::sine(length, Synth::glide(fromHz, toHz, length));
    Synth::applyGain(out, Synth::strike(0.002, decay));
    return out;
}

Signal SoundParts::sparkle(Noise& noise, double length, double rate, double lowHz, double highHz,
                           bool crescendo) {
    Signal out(Synth::frames(length), 0.0);
    const long count = std::lround(rate * length);
    // The latest start that lets a grain finish; for lengths under GRAIN_LENGTH it is 0.
    const double last = std::max(0.0, length - GRAIN_LENGTH);
    for (long i = 0; i < count; ++i) {
        const double u = noise.uniform(0.0, 1.0);
        // The square root pushes starts later: u = 0.25 lands at half of the span, so about a
        // quarter of the grains begin in the first half.
        const double at = last * (crescendo ? std::sqrt(u) : u);
        Signal grain = Synth::sine(GRAIN_LENGTH, Synth::constant(noise.uniform(lowHz, highHz)));
        Synth::applyGain(grain, Synth::strike(0.001, 0.012));
        Synth::mixInto(out, grain, at, noise.uniform(0.3, 1.0));
    }
    out.resize(Synth::frames(length), 0.0);
    return out;
}

Signal SoundParts::puff(Noise& noise, double length, double fromHz, double toHz, double q) {
    Signal out = Synth::bandpass(noise.white(length), Synth::glide(fromHz, toHz, length), q);
    Synth::applyGain(out, Synth::strike(0.006, length / 3.0));
    return out;
}

} // namespace datagen
