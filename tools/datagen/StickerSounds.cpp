/*
 * Builds each sound in layers: a first signal is generated or left empty, and further ones are
 * added to it at set times in seconds, many of them shaped by a gain curve beforehand.
 * Synth::mixInto lengthens its target when a layer runs past the end, so the latest layer to
 * finish decides the length unless a recipe resizes the result. Levels are relative: layers may
 * add up beyond full scale, and no recipe here clips or normalises them. Randomness comes from the
 * Noise passed in, and no state is kept between calls.
 */
#include "tools/datagen/StickerSounds.h"

#include "tools/datagen/SoundParts.h"

#include <cmath>
#include <numbers>

namespace datagen {

namespace {

// One quack: a bright nasal buzz whose mouth opens and closes.
Signal quack(Noise& noise, double pitchHz) {
    constexpr double length = 0.14;
    const std::vector<Formant> beak{
        {Synth::points({{0.0, 500.0}, {0.05, 900.0}, {length, 700.0}}), 3.0, 1.0},
        {Synth::points({{0.0, 1100.0}, {0.05, 1500.0}, {length, 1200.0}}), 5.0, 0.8},
        {Synth::constant(2700.0), 6.0, 0.4}};
    // The voice drops to 68% of its starting pitch, for instance from 620 to about 422 Hz, while
    // the two lower resonances rise until 0.05 s and then fall back partway.
    Signal out = Synth::formants(
        Synth::buzz(length, Synth::glide(pitchHz, pitchHz * 0.68, length), 0.6), beak);
    Synth::mixInto(out, Synth::bandpass(noise.white(length), Synth::constant(1500.0), 2.0), 0.0,
                   0.3);
    // Applied after the breath noise is mixed in, so that voice and breath share one envelope:
    // full from 8 ms to 0.07 s, then down to 0 at 0.14 s.
    Synth::applyGain(out, Synth::swell(0.008, 0.07, length));
    return out;
}

// A steam whistle's toot: a bright chord with a breath of steam.
Signal toot(Noise& noise, double length) {
    Signal out(Synth::frames(length), 0.0);
    for (const double hz : {587.0, 740.0, 880.0}) {
        // Each note starts 6% flat and slides up within 0.06 s, the lowest from about 552 to 587
        // Hz. The curve then holds, so the same slide serves a toot of any greater length.
        Synth::mixInto(out, Synth::sine(length, Synth::points({{0.0, hz * 0.94}, {0.06, hz}})), 0.0,
                       0.5);
    }
    Synth::mixInto(out, Synth::bandpass(noise.white(length), Synth::constant(2000.0), 2.0), 0.0,
                   0.6);
    Synth::applyGain(out, Synth::swell(0.04, 0.12, length));
    return out;
}

} // namespace

Signal StickerSounds::jackInBoxBoing(Noise& noise) {
    constexpr double length = 0.9;
    // Down fast as the spring lets go, then up slowly while it wobbles less and less.
    const Curve base = Synth::points({{0.0, 420.0}, {0.07, 150.0}, {length, 280.0}});
    // Synth::vibrato has a fixed depth, so the dying wobble is written out here: 3 semitones at
    // the start, about 1.4 after 0.2 s, settling towards 0.5.
    const Curve pitch = [base](double t) {
        const double depth = 0.5 + 2.5 * std::exp(-t / 0.2);
        return base(t) * std::exp2(depth * std::sin(2 * std::numbers::pi * 14.0 * t) / 12.0);
    };
    Signal out = Synth::buzz(length, pitch, 2.2);
    Synth::applyGain(out, Synth::strike(0.004, 0.35));
    // The latch gets its own envelope before mixing, because a gain curve counts time from the
    // start of the signal it is applied to.
    Signal latch = Synth::highpass(noise.white(0.012), Synth::constant(3000.0));
    Synth::applyGain(latch, Synth::strike(0.0005, 0.003));
    Synth::mixInto(out, latch, 0.0, 0.4);
    return out;
}

Signal StickerSounds::muddyPuddle(Noise& noise) {
    Signal out = SoundParts::splat(noise, {0.7, 2800.0, 300.0, 70.0, 1.0, 6});
    // The mud settles with a few slow, low bubbles.
    for (int i = 0; i < 4; ++i) {
        // Drawn once, so that both ends of the chirp move together. The bubbles are spaced 0.12 s
        // apart and shifted by at most 0.04 s, so they stay in order.
        const double from = noise.uniform(180.0, 260.0);
        Synth::mixInto(out, SoundParts::chirp(0.08, from, from * 2.2, 0.03),
                       0.18 + 0.12 * i + noise.uniform(0.0, 0.04), noise.uniform(0.25, 0.45));
    }
    return out;
}

Signal StickerSounds::duck(Noise& noise) {
    Signal out;
    Synth::mixInto(out, quack(noise, 620.0), 0.0);
    // Runs from 0.22 to 0.36 s. The resize below has to stay beyond that, or it would cut the
    // quack short.
    Synth::mixInto(out, quack(noise, 560.0), 0.22, 0.9);
    // A beat of quiet after the second quack, as the duck waddles on.
    out.resize(Synth::frames(0.45), 0.0);
    return out;
}

Signal StickerSounds::hat(Noise& noise) {
    constexpr double swishLength = 0.5;
    Signal out = Synth::bandpass(noise.white(swishLength), Synth::glide(500.0, 6000.0, 0.45), 1.5);
    Synth::applyGain(out, Synth::swell(0.2, 0.25, swishLength));
    // The first bell enters as the swish fades, at a gain of (0.5 - 0.38) / 0.25 = 0.48.
    Synth::mixInto(out, SoundParts::bell(1.0, 1568.0, 0.35), 0.38, 0.5);
    Synth::mixInto(out, SoundParts::bell(0.9, 2093.0, 0.3), 0.46, 0.45);
    Synth::mixInto(out, SoundParts::sparkle(noise, 0.8, 20.0, 4000.0, 8000.0), 0.38, 0.2);
    return out;
}

Signal StickerSounds::train(Noise& noise) {
    Signal out;
    for (int i = 0; i < 4; ++i) {
        // The puffs start at 0, 0.16, 0.32 and 0.48 s, alternately strong and weak for a chugging
        // beat.
        Synth::mixInto(out, SoundParts::puff(noise, 0.14, 1600.0, 500.0, 0.8), 0.16 * i,
                       i % 2 == 0 ? 2.5 : 1.8);
    }
    // Ends at 0.96 s, which leaves a gap of 0.06 s before the longer toot.
    Synth::mixInto(out, toot(noise, 0.3), 0.66, 0.6);
    Synth::mixInto(out, toot(noise, 0.5), 1.02, 0.6);
    return out;
}

Signal StickerSounds::flowerGrowing(Noise& noise) {
    constexpr double length = 1.6;
    constexpr double riseLength = 1.2;
    Signal out =
        Synth::buzz(riseLength, Synth::vibrato(Synth::glide(260.0, 1050.0, 1.1), 7.0, 0.2), 2.0);
    Synth::applyGain(out, Synth::swell(0.08, 0.3, riseLength));
    Synth::mixInto(out, SoundParts::sparkle(noise, 1.1, 25.0, 2500.0, 6000.0, true), 0.0, 0.35);
    // Enters while the rising tone is fading out, and is given the 0.6 s that remain until length.
    Synth::mixInto(out, SoundParts::bell(length - 1.0, 2093.0, 0.25), 1.0, 0.6);
    return out;
}

Signal StickerSounds::fishJump(Noise& noise) {
    // Out of the water: a splash, a quick rising bloop, and the swish of the fish in the air.
    Signal out = Synth::bandpass(noise.white(0.35), Synth::glide(1200.0, 2500.0, 0.3), 0.8);
    Synth::applyGain(out, Synth::strike(0.005, 0.08));
    Synth::mixInto(out, SoundParts::chirp(0.25, 300.0, 900.0, 0.08), 0.02, 0.4);
    // Lasts from 0.25 to 0.75 s of the whole sound, so it dies away just as backIn begins; move
    // the two together.
    Signal swish = Synth::bandpass(
        noise.white(0.5), Synth::points({{0.0, 600.0}, {0.25, 1500.0}, {0.5, 700.0}}), 1.5);
    Synth::applyGain(swish, Synth::swell(0.2, 0.25, 0.5));
    Synth::mixInto(out, swish, 0.25, 0.5);
    // Back in: a low plop, a darkening splash and a few drips.
    constexpr double backIn = 0.75;
    Synth::mixInto(out, SoundParts::chirp(0.12, 700.0, 180.0, 0.04), backIn, 0.9);
    Signal splash = Synth::lowpass(noise.white(0.4), Synth::glide(5000.0, 800.0, 0.25));
    Synth::applyGain(splash, Synth::strike(0.004, 0.1));
    Synth::mixInto(out, splash, backIn, 0.9);
    for (int i = 0; i < 4; ++i) {
        const double from = noise.uniform(700.0, 1400.0);
        Synth::mixInto(out, SoundParts::chirp(0.035, from, from * 1.8, 0.012),
                       backIn + noise.uniform(0.12, 0.5), noise.uniform(0.15, 0.3));
    }
    return out;
}

Signal StickerSounds::kite(Noise& noise) {
    constexpr double length = 1.8;
    const Curve gust = Synth::points({{0.0, 450.0}, {0.7, 1300.0}, {1.4, 700.0}, {length, 500.0}});
    Signal out = Synth::bandpass(noise.white(length), gust, 2.5);
    // Mixed in before the gain below, so that this low rumble follows the same swell and flutter
    // as the gust.
    Synth::mixInto(out, Synth::lowpass(noise.white(length), Synth::constant(400.0)), 0.0, 0.3);
    // The kite's cloth flutters in the strongest of the wind.
    const Curve swell = Synth::swell(0.4, 0.6, length);
    // The flutter multiplies the swell by 0.85 to 1.15, so the wind still starts and ends at 0.
    Synth::applyGain(out, [swell](double t) {
        return swell(t) * (1.0 + 0.15 * std::sin(2 * std::numbers::pi * 9.0 * t));
    });
    return out;
}

} // namespace datagen
