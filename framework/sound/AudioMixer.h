#pragma once
// The root of a sound tree: a group whose id is always "AudioMixer" and that also controls the
// runtime's global output, over every sound that plays, in the tree or not. The asset service
// holds the app's mixer; the persisted volume reaches the output through globalVolume or
// globalMute.

#include "framework/sound/AudioGroup.h"

#include <optional>

namespace runtime {
class ISoundSystem;
}

namespace framework {

class AudioMixer : public AudioGroup {
public:
    static constexpr const char* ID = "AudioMixer";

    // `clock` and `system` outlive the mixer.
    AudioMixer(tween::Clock& clock, runtime::ISoundSystem& system,
               const std::optional<SoundTransform>& defaultTransform = std::nullopt);

    // Stops every sound that plays, whether in the tree or not.
    void globalStop();

    SoundTransform globalTransform() const;
    // A volume of 0 or less mutes the output and takes neither pan nor gains.
    void setGlobalTransform(const SoundTransform& transform);
    double globalVolume() const;
    void setGlobalVolume(double volume);
    double globalPan() const;
    void setGlobalPan(double pan);
    bool globalMute() const;
    // Muting remembers the global transform; unmuting restores its volume (1 when the output
    // reached 0 some other way and nothing was remembered), with the current pan.
    void setGlobalMute(bool mute);

private:
    runtime::ISoundSystem& _system;
    std::optional<SoundTransform> _globalTransformBeforeMute;
};

} // namespace framework
