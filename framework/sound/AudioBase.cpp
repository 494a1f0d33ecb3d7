/*
 * Keeps one node's current transform beside its default and the volume remembered for unmuting.
 * Each setter works out new values from these and ends in applyTransformUpdate, through which
 * derived classes pass the result on. Muted, mono and reversed are not stored as flags but read
 * back from the volume and the four channel gains.
 */
#include "framework/sound/AudioBase.h"

#include <utility>

namespace framework {

AudioBase::AudioBase(std::string id, bool isGroup,
                     const std::optional<SoundTransform>& defaultTransform)
    : _id(std::move(id)), _isGroup(isGroup),
      _defaultTransform(defaultTransform.value_or(SoundTransform{})),
      _transform(_defaultTransform) {
    _transformBeforeMute.volume = _defaultTransform.volume;
}

void AudioBase::destroy() {
    _id.clear();
    _defaultTransform = {};
    _transform = {};
    _transformBeforeMute = {};
}

// With a default volume of 0.5 and pan of -0.1, an incoming 0.8 and 0.2 become 0.4 and 0.1. A
// volume of 0 or less returns early, so its pan and gains are dropped.
void AudioBase::setTransform(const SoundTransform& transform) {
    if (transform.volume <= 0.0) {
        setMute(true);
        return;
    }
    // Read before the gains change, since mono is derived from them. For a mono node each cross
    // gain then copies the straight gain of the same output, which keeps mono true.
    const bool wasMono = mono();
    _transform.volume =
        _relativeTransforming ? transform.volume * _defaultTransform.volume : transform.volume;
    _transform.pan = _relativeTransforming ? transform.pan + _defaultTransform.pan : transform.pan;
    _transform.leftToLeft = transform.leftToLeft;
    _transform.leftToRight = wasMono ? transform.rightToRight : transform.leftToRight;
    _transform.rightToLeft = wasMono ? transform.leftToLeft : transform.rightToLeft;
    _transform.rightToRight = transform.rightToRight;
    applyTransformUpdate();
}

void AudioBase::setVolume(double volume) {
    if (volume <= 0.0) {
        setMute(true);
        return;
    }
    _transform.volume = _relativeTransforming ? volume * _defaultTransform.volume : volume;
    applyTransformUpdate();
}

void AudioBase::setPan(double pan) {
    const bool wasMono = mono();
    _transform.pan = _relativeTransforming ? pan + _defaultTransform.pan : pan;
    if (wasMono) {
        _transform.rightToLeft = _transform.leftToLeft;
        _transform.leftToRight = _transform.rightToRight;
    }
    applyTransformUpdate();
}

void AudioBase::setMute(bool mute) {
    // Without this check a second mute would overwrite the remembered volume with 0. Unmuting
    // restores the already combined volume, so the default is not multiplied in again.
    if (mute == this->mute()) {
        return;
    }
    if (mute) {
        _transformBeforeMute.volume = _transform.volume;
        _transform.volume = 0.0;
    } else {
        _transform.volume = _transformBeforeMute.volume;
    }
    applyTransformUpdate();
}

bool AudioBase::mono() const {
    return _transform.rightToLeft == _transform.leftToLeft &&
           _transform.leftToRight == _transform.rightToRight;
}

void AudioBase::setMono(bool mono) {
    if (mono == this->mono()) {
        return;
    }
    // A reversed node has both straight gains at 0, and copying those to the cross gains would
    // silence it. Going back to normal stereo first sets them to 1, so mono ends with all four at
    // 1.
    if (reverseStereo()) {
        setReverseStereo(false);
    }
    if (mono) {
        _transform.rightToLeft = _transform.leftToLeft;
        _transform.leftToRight = _transform.rightToRight;
    } else {
        _transform.rightToLeft = 0.0;
        _transform.leftToRight = 0.0;
    }
    applyTransformUpdate();
}

// Mono makes the two sums equal, so a mono node never counts as reversed.
bool AudioBase::reverseStereo() const {
    return _transform.leftToRight + _transform.rightToLeft >
           _transform.leftToLeft + _transform.rightToRight;
}

void AudioBase::setReverseStereo(bool reverseStereo) {
    if (reverseStereo == this->reverseStereo()) {
        return;
    }
    _transform.leftToLeft = reverseStereo ? 0.0 : 1.0;
    _transform.leftToRight = reverseStereo ? 1.0 : 0.0;
    _transform.rightToRight = reverseStereo ? 0.0 : 1.0;
    _transform.rightToLeft = reverseStereo ? 1.0 : 0.0;
    applyTransformUpdate();
}

void AudioBase::setDefaultTransform(const SoundTransform& transform) {
    _defaultTransform = transform;
    if (_relativeTransforming) {
        applyTransformUpdate();
    }
}

} // namespace framework
