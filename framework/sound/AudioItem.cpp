/*
 * Runs one sound through a runtime channel that is replaced at every start, with a clock timer for
 * delayed starts. Both play and resume go through startChannel and differ in where it begins: play
 * zeroes _position first, resume keeps what stop or seek left there. The channel reports its end
 * to channel_complete_handler, which calls play again while loops remain.
 */
#include "framework/sound/AudioItem.h"

#include <utility>

namespace framework {

AudioItem::AudioItem(tween::Clock& clock, std::unique_ptr<runtime::ISound> sound, std::string id,
                     const std::optional<SoundTransform>& defaultTransform)
    : AudioBase(std::move(id), false, defaultTransform), _clock(clock), _sound(std::move(sound)) {}

AudioItem::~AudioItem() {
    // The timer's callback captures this and the clock outlives the item, so a pending delay must
    // not survive it.
    cancelDelay();
    if (_channel) {
        _channel->stop();
    }
}

void AudioItem::play(double delayMs, bool killPreviousChannel) {
    cancelDelay();
    if (delayMs > 0.0) {
        _delayId = _clock.setTimeout(delayMs, [this, killPreviousChannel] {
            // The timer has fired, so its id is forgotten before the nested play reaches
            // cancelDelay.
            _delayId = {};
            play(0, killPreviousChannel);
        });
        return;
    }
    if (_channel && killPreviousChannel) {
        _channel->stop();
    }
    _channel.reset();
    _position = 0.0;
    startChannel();
    _onPlay.dispatch(_id, *this);
}

void AudioItem::resume() {
    cancelDelay();
    if (_channel) {
        _channel->stop();
        _channel.reset();
    }
    startChannel();
    _onResume.dispatch(_id, *this);
}

void AudioItem::stop() {
    cancelDelay();
    if (_channel) {
        // Read before the channel stops; once _isPlaying is false, position() answers from this
        // saved value.
        _position = _channel->position();
        _channel->stop();
        _isPlaying = false;
    }
    _onStop.dispatch(_id, *this);
}

void AudioItem::seek(double positionMs) {
    cancelDelay();
    // Remembered first because stop() clears the flag. A playing item dispatches onStop and
    // onResume during a seek; an idle one only stores the position.
    const bool wasPlaying = _isPlaying;
    if (wasPlaying) {
        stop();
    }
    _position = positionMs;
    if (wasPlaying) {
        resume();
    }
}

void AudioItem::seekPercent(double fraction) {
    seek(fraction * length());
}

double AudioItem::position() const {
    return _isPlaying && _channel ? _channel->position() : _position;
}

double AudioItem::playProgress() const {
    const double total = length();
    return total > 0.0 ? position() / total : 0.0;
}

double AudioItem::length() const {
    return _sound ? _sound->length() : 0.0;
}

runtime::SoundId3 AudioItem::id3() const {
    return _sound ? _sound->id3() : runtime::SoundId3{};
}

bool AudioItem::isBuffering() const {
    return _sound && _sound->isBuffering();
}

void AudioItem::destroy() {
    cancelDelay();
    if (_channel) {
        _channel->stop();
        _channel.reset();
    }
    _isPlaying = false;
    // Without a sound, startChannel returns early and length() is 0.
    _sound.reset();
    AudioBase::destroy();
}

double AudioItem::leftPeak() const {
    return _channel ? _channel->leftPeak() : 0.0;
}

double AudioItem::rightPeak() const {
    return _channel ? _channel->rightPeak() : 0.0;
}

void AudioItem::applyTransformUpdate() {
    if (_channel) {
        _channel->setTransform(_transform);
    }
}

void AudioItem::startChannel() {
    if (!_sound) {
        return; // destroyed: nothing to play
    }
    _channel = _sound->play(_position, 0, _transform);
    if (!_channel) {
        _isPlaying = false;
        return;
    }
    _channel->setOnComplete([this] { channel_complete_handler(); });
    _isPlaying = true;
}

void AudioItem::cancelDelay() {
    if (_delayId) {
        _clock.cancel(_delayId);
        _delayId = {};
    }
}

void AudioItem::channel_complete_handler() {
    _position = 0.0;
    // With _loops at 2 the sound runs three times: two completions count down to 0, the third
    // dispatches onComplete.
    if (_loops < 1) {
        // The run is over: the item is idle again, so a later stop or resume starts from 0.
        _channel.reset();
        _isPlaying = false;
        _onComplete.dispatch(_id, *this);
        return;
    }
    --_loops;
    play(0, true);
}

} // namespace framework
