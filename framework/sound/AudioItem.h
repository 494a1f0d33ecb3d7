#pragma once
// One sound of the sound tree and the channel of its latest start. Views play it through its
// group (AudioGroup::play) or directly; it plays at once or after a delay in milliseconds on the
// one clock, and either stops or keeps the previous channel.
//
// States: idle (never played, or its last run completed: position 0), playing, stopped (stop
// remembers the position for resume), destroyed. A delayed play may be pending beside any of
// them; stop, resume, seek, play and destroy cancel it first.
//
// A run that completes with loops left starts again from 0 (onPlay once more) and uses one up;
// the last completion dispatches onComplete and forgets the channel, so the item is idle again.

#include "framework/sound/AudioBase.h"
#include "platform/runtime/Sound.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace framework {

class AudioItem : public AudioBase {
public:
    using ItemSignal = signals::Signal<const std::string&, AudioItem&>;

    // `clock` times delayed plays and outlives the item.
    AudioItem(tween::Clock& clock, std::unique_ptr<runtime::ISound> sound, std::string id = {},
              const std::optional<SoundTransform>& defaultTransform = std::nullopt);
    ~AudioItem() override;

    // Plays from 0, now when `delayMs` is 0 or less, else that many milliseconds later. With
    // `killPreviousChannel` false the previous run plays on to its end, no longer followed.
    void play(double delayMs = 0, bool killPreviousChannel = true);
    // Starts again where the last stop left it.
    void resume();
    void stop();
    void seek(double positionMs);
    void seekPercent(double fraction);

    // Milliseconds: the live channel's while playing, else where the next resume starts.
    double position() const;
    // position ÷ length; 0 for a sound of no length.
    double playProgress() const;
    double length() const;
    const runtime::ISound* soundOrNull() const { return _sound.get(); }
    runtime::ISoundChannel* channelOrNull() const { return _channel.get(); }
    runtime::SoundId3 id3() const;
    bool isBuffering() const;
    std::int32_t loops() const { return _loops; }
    void setLoops(std::int32_t loops) { _loops = loops; }

    ItemSignal& onPlay() { return _onPlay; }
    ItemSignal& onStop() { return _onStop; }
    ItemSignal& onResume() { return _onResume; }
    ItemSignal& onComplete() { return _onComplete; }

    void destroy() override;
    double leftPeak() const override;
    double rightPeak() const override;

protected:
    void applyTransformUpdate() override;

private:
    void startChannel();
    void cancelDelay();
    void channel_complete_handler();

    tween::Clock& _clock;
    std::unique_ptr<runtime::ISound> _sound;
    std::unique_ptr<runtime::ISoundChannel> _channel;
    std::int32_t _loops = 0;
    double _position = 0.0;
    tween::TimerId _delayId;
    ItemSignal _onPlay;
    ItemSignal _onStop;
    ItemSignal _onResume;
    ItemSignal _onComplete;
};

} // namespace framework
