#pragma once
// The pieces that several sound effects share: a splat, a voice, a bell, chirps and sparkles.
// Each returns a raw signal at its own level; SoundEffects mixes them, then fades and
// normalises the whole.

#include "tools/datagen/Noise.h"
#include "tools/datagen/Synth.h"

#include <span>

namespace datagen {

// A wet hit: a burst of noise that darkens as it dies, a low thump under it, and a few drips.
struct SplatShape {
    double length = 0.4;
    double brightHz = 3500.0; // the burst's cut-off at the hit...
    double dullHz = 500.0;    // ...and at its end
    double thumpHz = 110.0;   // the thump's pitch at the hit; it falls by more than half
    double thumpGain = 0.8;
    int drops = 3;
};

class SoundParts {
public:
    SoundParts() = delete;

    static Signal splat(Noise& noise, const SplatShape& shape);
    // A voiced sound: a buzz at the pitch, with breath noise at the given share, through the
    // formants.
    static Signal voice(Noise& noise, double length, const Curve& pitch,
                        std::span<const Formant> vowel, double breath);
    // A struck bell or chime: a few inharmonic partials, the higher ones dying sooner.
    static Signal bell(double length, double hz, double decay);
    // A plucked sine sweeping from one pitch to another.
    static Signal chirp(double length, double fromHz, double toHz, double decay);
    // Tiny high grains scattered over the length, rate a second, denser towards the end when
    // crescendo is set.
    static Signal sparkle(Noise& noise, double length, double rate, double lowHz, double highHz,
                          bool crescendo = false);
    // A short puff of band-limited noise, as of steam or breath.
    static Signal puff(Noise& noise, double length, double fromHz, double toHz, double q);
};

} // namespace datagen
