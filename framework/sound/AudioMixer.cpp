/*
 * Reads and writes the sound system's global transform directly, so volume, pan and mute are not
 * cached here, and being muted simply means a global volume of 0 or less. The one thing kept is
 * the transform saved on muting.
 */
#include "framework/sound/AudioMixer.h"

#include "platform/runtime/SoundSystem.h"

namespace framework {

AudioMixer::AudioMixer(tween::Clock& clock, runtime::ISoundSystem& system,
                       const std::optional<SoundTransform>& defaultTransform)
    : AudioGroup(clock, ID, defaultTransform), _system(system) {}

void AudioMixer::globalStop() {
    _system.stopAll();
}

SoundTransform AudioMixer::globalTransform() const {
    return _system.globalTransform();
}

void AudioMixer::setGlobalTransform(const SoundTransform& transform) {
    if (transform.volume <= 0.0) {
        setGlobalMute(true);
        return;
    }
    _system.setGlobalTransform(transform);
}

double AudioMixer::globalVolume() const {
    return _system.globalTransform().volume;
}

void AudioMixer::setGlobalVolume(double volume) {
    if (volume <= 0.0) {
        setGlobalMute(true);
        return;
    }
    // Starting from the current transform keeps the pan. A positive volume set while muted also
    // ends the mute, since globalMute is derived from it.
    SoundTransform transform = _system.globalTransform();
    transform.volume = volume;
    _system.setGlobalTransform(transform);
}

double AudioMixer::globalPan() const {
    return _system.globalTransform().pan;
}

void AudioMixer::setGlobalPan(double pan) {
    SoundTransform transform = _system.globalTransform();
    transform.pan = pan;
    _system.setGlobalTransform(transform);
}

bool AudioMixer::globalMute() const {
    return globalVolume() <= 0.0;
}

void AudioMixer::setGlobalMute(bool mute) {
    // A second mute must not save the silent transform: from volume 0.6, muting twice and unmuting
    // once still gives 0.6.
    if (mute == globalMute()) {
        return;
    }
    const SoundTransform current = _system.globalTransform();
    if (mute) {
        _globalTransformBeforeMute = current;
    }
    SoundTransform next;
    next.volume =
        mute ? 0.0 : (_globalTransformBeforeMute ? _globalTransformBeforeMute->volume : 1.0);
    next.pan = current.pan;
    _system.setGlobalTransform(next);
}

} // namespace framework
