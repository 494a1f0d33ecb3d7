/*
 * Builds each effect as a raw signal by layering tones, filtered noise and voices, shaping layers
 * with gain curves and mixing them in at their own start times. The snorts share one helper and
 * the cheers another, so there the two characters differ just by the numbers passed in. Recipes
 * that take a noise source draw from it as they go, so adding, dropping or moving a draw changes
 * what the later layers receive. Times are in seconds and pitches in hertz.
 */
#include "tools/datagen/FxSounds.h"

#include "tools/datagen/SoundParts.h"

#include <array>
#include <cmath>
#include <numbers>

namespace datagen {

namespace {

// C4, D4, E4, G4, A4.
constexpr std::array<double, 5> TRUMPET_HZ{261.63, 293.66, 329.63, 392.0, 440.0};
// C6, E6, G6, C7, E7: a bright major arpeggio.
constexpr std::array<double, 5> WAND_HZ{1046.5, 1318.5, 1568.0, 2093.0, 2637.0};

// What sets one character's snort apart: the base pitch of the grunts and the middle one of the
// three nose resonances.
struct SnortShape {
    double pitchHz;
    double nasalHz;
};

// Two quick nasal grunts, with a rattle from the wobbling pitch and level.
Signal snort(Noise& noise, const SnortShape& shape) {
    constexpr double length = 0.17;
    constexpr double rattleHz = 28.0;
    const std::vector<Formant> nose{{Synth::constant(260.0), 3.0, 1.0},
                                    {Synth::constant(shape.nasalHz), 4.0, 0.7},
                                    {Synth::constant(2600.0), 6.0, 0.3}};
    Signal out;
    for (int i = 0; i < 2; ++i) {
        // The second grunt is lower, as the breath runs out: for a base of 95 Hz it starts from
        // 83.6 Hz.
        const double hz = shape.pitchHz * (i == 0 ? 1.0 : 0.88);
        const Curve glide = Synth::glide(hz * 1.1, hz * 0.85, length);
        const Curve pitch = [glide](double t) {
            return glide(t) * (1.0 + 0.25 * std::sin(2 * std::numbers::pi * rattleHz * t));
        };
        Signal grunt = SoundParts::voice(noise, length, pitch, nose, 0.9);
        // A plain sine on the unwobbled glide gives the grunt a steady body under the rattling
        // voice.
        Synth::mixInto(grunt, Synth::sine(length, glide), 0.0, 0.3);
        const Curve envelope = Synth::swell(0.015, 0.07, length);
        Synth::applyGain(grunt, [envelope](double t) {
            // The absolute value of a sine peaks twice a cycle, so half the rattle rate gives 28
            // pulses a second, in step with the pitch wobble. The level moves between 0.6 and 1.
            return envelope(t) *
                   (0.6 + 0.4 * std::abs(std::sin(2 * std::numbers::pi * rattleHz / 2.0 * t)));
        });
        // A grunt lasts 0.17 s and the next starts at 0.22 s, which leaves a gap of 0.05 s between
        // them.
        Synth::mixInto(out, grunt, i * 0.22);
    }
    return out;
}

// A crowd of young voices calling "yay", with a breath of cheering noise under it.
Signal cheer(Noise& noise, double pitchHz) {
    constexpr double length = 1.3;
    constexpr int voices = 4;
    // The first resonance rises while the second falls, which moves the vowel from a closed "y" to
    // an open "a". The third stays put.
    const std::vector<Formant> yay{
        {Synth::points({{0.0, 320.0}, {0.15, 650.0}, {0.4, 780.0}}), 3.0, 1.0},
        {Synth::points({{0.0, 2300.0}, {0.2, 1900.0}, {0.5, 1650.0}}), 5.0, 0.6},
        {Synth::constant(2900.0), 7.0, 0.2}};
    Signal out;
    for (int i = 0; i < voices; ++i) {
        // Each voice gets its own pitch, vibrato rate and start, so the four sound like a group
        // and not like one louder voice.
        const double hz = pitchHz * noise.uniform(0.93, 1.07);
        const double voiceLength = length - 0.1;
        const Curve contour = Synth::points(
            {{0.0, hz * 0.9}, {0.15, hz * 1.15}, {0.8, hz * 1.25}, {voiceLength, hz * 0.95}});
        Signal call = SoundParts::voice(
            noise, voiceLength, Synth::vibrato(contour, noise.uniform(5.0, 7.0), 0.3), yay, 0.15);
        Synth::applyGain(call, Synth::swell(0.06, 0.4, voiceLength));
        // The latest a call can end is 0.08 + 1.2 = 1.28 s, inside the 1.3 s of crowd noise mixed
        // in below.
        Synth::mixInto(out, call, noise.uniform(0.0, 0.08));
    }
    Signal crowd = Synth::bandpass(noise.white(length), Synth::constant(1500.0), 0.7);
    Synth::applyGain(crowd, Synth::swell(0.1, 0.6, length));
    Synth::mixInto(out, crowd, 0.0, 0.5);
    return out;
}

} // namespace

Signal FxSounds::mossaSnort(Noise& noise) {
    return snort(noise, {95.0, 1000.0});
}

Signal FxSounds::tibbetSnort(Noise& noise) {
    return snort(noise, {150.0, 1300.0});
}

Signal FxSounds::mossaSplat(Noise& noise) {
    return SoundParts::splat(noise, {0.45, 3000.0, 450.0, 90.0, 0.9, 3});
}

Signal FxSounds::tibbetSplat(Noise& noise) {
    return SoundParts::splat(noise, {0.4, 4200.0, 600.0, 130.0, 0.7, 4});
}

Signal FxSounds::mossaEncourage(Noise& noise) {
    return cheer(noise, 280.0);
}

Signal FxSounds::tibbetEncourage(Noise& noise) {
    return cheer(noise, 360.0);
}

Signal FxSounds::seeSawOoh(Noise& noise) {
    constexpr double length = 1.4;
    // The resonances are constant, so the vowel holds still while the pitch moves.
    const std::vector<Formant> ooh{{Synth::constant(330.0), 4.0, 1.0},
                                   {Synth::constant(870.0), 5.0, 0.45},
                                   {Synth::constant(2300.0), 8.0, 0.12}};
    Signal out;
    for (int i = 0; i < 3; ++i) {
        const double hz = 260.0 * noise.uniform(0.95, 1.05);
        const double voiceLength = length - 0.05;
        // The pitch rises and sinks like the see-saw: a singer at 260 Hz climbs to 416 Hz at 0.55
        // s and ends at 221 Hz.
        const Curve contour =
            Synth::points({{0.0, hz}, {0.55, hz * 1.6}, {voiceLength, hz * 0.85}});
        Signal singer =
            SoundParts::voice(noise, voiceLength, Synth::vibrato(contour, 5.0, 0.25), ooh, 0.05);
        Synth::applyGain(singer, Synth::swell(0.15, 0.45, voiceLength));
        // With 1.35 s a voice and a start of at most 0.05 s, no singer runs past the 1.4 s length.
        Synth::mixInto(out, singer, noise.uniform(0.0, 0.05));
    }
    return out;
}

Signal FxSounds::paintSplodgeStart(Noise& noise) {
    return SoundParts::splat(noise, {0.35, 2500.0, 400.0, 80.0, 0.6, 2});
}

Signal FxSounds::paintSmear(Noise& noise) {
    constexpr double length = 1.6;
    // 2 sweeps and 5 squelches in the length: the loop joins where it began.
    constexpr double sweepHz = 2.0 / length;
    constexpr double squelchHz = 5.0 / length;
    Signal out = Synth::bandpass(
        noise.white(length),
        [](double t) {
            // The band's centre swings 0.8 octave either way around 700 Hz, from about 402 to 1219
            // Hz. Both this sine and the one in the gain below complete whole cycles, so neither
            // jumps at the loop's seam.
            return 700.0 * std::exp2(0.8 * std::sin(2 * std::numbers::pi * sweepHz * t));
        },
        1.2);
    // A second, separate stretch of noise adds a low rumble that the sweep does not move.
    Synth::mixInto(out, Synth::lowpass(noise.white(length), Synth::constant(300.0)), 0.0, 0.5);
    Synth::applyGain(
        out, [](double t) { return 0.75 + 0.25 * std::sin(2 * std::numbers::pi * squelchHz * t); });
    return out;
}

Signal FxSounds::paintSplodgeEnd(Noise& noise) {
    return SoundParts::splat(noise, {0.4, 2000.0, 350.0, 70.0, 0.7, 3});
}

Signal FxSounds::bubblesCreate(Noise& noise) {
    Signal out;
    for (int i = 0; i < 5; ++i) {
        // Each bubble is a short rising chirp, such as 400 Hz up to 1200 Hz. Starts lie 0.075 s
        // apart plus a delay of up to 0.02 s, so the bubbles keep their order but not a strict
        // beat.
        const double from = noise.uniform(350.0, 550.0);
        Synth::mixInto(out, SoundParts::chirp(0.06, from, from * noise.uniform(2.5, 3.5), 0.03),
                       i * 0.075 + noise.uniform(0.0, 0.02), noise.uniform(0.6, 1.0));
    }
    return out;
}

Signal FxSounds::bubblesPop(Noise& noise) {
    // The length is fixed at 0.2 s up front; the click and the chirp take up just the beginning
    // and the rest stays silent.
    Signal out(Synth::frames(0.2), 0.0);
    Signal click = Synth::highpass(noise.white(0.006), Synth::constant(2000.0));
    Synth::applyGain(click, Synth::strike(0.0005, 0.0015));
    Synth::mixInto(out, click, 0.0, 0.6);
    Synth::mixInto(out, SoundParts::chirp(0.06, 1800.0, 3600.0, 0.015), 0.002);
    return out;
}

Signal FxSounds::trumpet(int note) {
    constexpr double length = 0.6;
    // Notes run from 0 to 4. at() throws std::out_of_range for others, a negative note included,
    // since the cast turns it into a huge index.
    const double hz = TRUMPET_HZ.at(std::size_t(note));
    const Curve envelope = Synth::swell(0.03, 0.15, length);
    const Curve shaped = [envelope](double t) { return envelope(t) * (1.0 - 0.25 * t / length); };
    // The note scoops up into pitch, as a player's lip does.
    Signal out = Synth::buzz(
        length, Synth::vibrato(Synth::points({{0.0, hz * 0.94}, {0.04, hz}}), 5.5, 0.12), 1.0);
    // Brass brightens as it gets louder.
    out = Synth::lowpass(out, [shaped, hz](double t) { return hz * (1.5 + 7.0 * shaped(t)); });
    // The band is taken from the signal as it stands before the mix, then added back to it to lift
    // the range around 1200 Hz.
    Synth::mixInto(out, Synth::bandpass(out, Synth::constant(1200.0), 1.2), 0.0, 0.5);
    Synth::applyGain(out, shaped);
    return out;
}

Signal FxSounds::wand(Noise& noise) {
    constexpr double length = 1.0;
    Signal out(Synth::frames(length), 0.0);
    for (std::size_t i = 0; i < WAND_HZ.size(); ++i) {
        // Each note starts 0.07 s after the one before and is shorter by as much, so all five end
        // together: the last starts at 0.28 s and lasts 0.72 s.
        const double noteLength = length - 0.07 * double(i);
        Signal note = Synth::sine(noteLength, Synth::constant(WAND_HZ[i]));
        Synth::mixInto(note, Synth::sine(noteLength, Synth::constant(WAND_HZ[i] * 2.0)), 0.0, 0.3);
        const Curve strike = Synth::strike(0.003, 0.22);
        Synth::applyGain(note, [strike](double t) {
            return strike(t) * (1.0 + 0.3 * std::sin(2 * std::numbers::pi * 14.0 * t));
        });
        Synth::mixInto(out, note, 0.07 * double(i), 0.6);
    }
    Synth::mixInto(out, SoundParts::sparkle(noise, length, 30.0, 3000.0, 7000.0), 0.0, 0.25);
    Signal whoosh = Synth::highpass(noise.white(0.3), Synth::constant(4000.0));
    Synth::applyGain(whoosh, Synth::swell(0.1, 0.2, 0.3));
    Synth::mixInto(out, whoosh, 0.0, 0.15);
    // Brings the result to exactly one second of frames, whatever the layers mixed in have added
    // at the end.
    out.resize(Synth::frames(length), 0.0);
    return out;
}

Signal FxSounds::titleSplats(Noise& noise) {
    Signal out;
    // Three splats drawn in turn from one noise source, so no two are alike. They start at 0, 0.3
    // and 0.62 s, and the last is mixed in strongest to close the phrase.
    Synth::mixInto(out, SoundParts::splat(noise, {0.45, 3200.0, 450.0, 95.0, 0.8, 2}), 0.0);
    Synth::mixInto(out, SoundParts::splat(noise, {0.45, 3800.0, 550.0, 120.0, 0.7, 2}), 0.3, 0.85);
    Synth::mixInto(out, SoundParts::splat(noise, {0.5, 2800.0, 400.0, 80.0, 1.0, 4}), 0.62, 1.1);
    return out;
}

} // namespace datagen
