#pragma once
// The transform of one sound channel, or of all sound output at once: a volume, a pan, and four
// gains saying how much of each input side reaches each speaker. The mixer tree computes these
// per node; the sound system applies them to the samples as they are mixed.

#include <algorithm>

namespace runtime {

struct SoundTransform {
    double volume = 1.0;     // 0 silent to 1 full
    double pan = 0.0;        // -1 left to 1 right
    double leftToLeft = 1.0; // each gain 0 to 1
    double leftToRight = 0.0;
    double rightToLeft = 0.0;
    double rightToRight = 1.0;

    bool operator==(const SoundTransform&) const = default;
};

// Applies `t` to one stereo frame in place: the gains route the two sides, the pan attenuates
// the side it turns away from, the volume scales both. Values outside their ranges are held to
// them, since the tree adds pans and multiplies volumes without bounds.
inline void applySoundTransform(const SoundTransform& t, float& left, float& right) {
    const double pan = std::clamp(t.pan, -1.0, 1.0);
    const double volume = std::max(t.volume, 0.0);
    double outLeft = double(left) * t.leftToLeft + double(right) * t.rightToLeft;
    double outRight = double(left) * t.leftToRight + double(right) * t.rightToRight;
    if (pan > 0.0) {
        outLeft *= 1.0 - pan;
    } else {
        outRight *= 1.0 + pan;
    }
    left = float(outLeft * volume);
    right = float(outRight * volume);
}

} // namespace runtime
