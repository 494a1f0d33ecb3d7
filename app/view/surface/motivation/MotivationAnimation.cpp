/*
 * Shows one of two character clips and steps it by a timer, with a voice line started alongside.
 * `init` has to come first: until then the other calls find no clip and do nothing. Choosing a
 * character prepares its clip, sound and timer length together; `play` starts the run, and the
 * timer's completion goes through `stop`, the same path as an early end.
 */
#include "app/view/surface/motivation/MotivationAnimation.h"

#include "app/assets/clips/characters/MossaMotivationAnimationFC.h"
#include "app/assets/clips/characters/TibbetMotivationAnimationFC.h"
#include "app/model/ids/SndId.h"
#include "framework/assets/SoundAssets.h"
#include "framework/basis/Log.h"
#include "framework/sound/AudioGroup.h"
#include "platform/clips/MovieClip.h"
#include "platform/tween/Clock.h"

namespace app {

MotivationAnimation::MotivationAnimation(tween::Clock& clock) : _clock(clock) {}

MotivationAnimation::~MotivationAnimation() = default;

void MotivationAnimation::init() {
    if (_timer != nullptr) {
        return;
    }
    _mossa = std::make_shared<MossaMotivationAnimationFC>();
    _tibbet = std::make_shared<TibbetMotivationAnimationFC>();
    for (const auto& clip : {_mossa, _tibbet}) {
        clip->setVisible(false);
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
        addChild(clip);
    }
    _timer = std::make_unique<tween::Timer>(_clock, FRAME_MS);
    _connections += _timer->onTick().connect(this, &MotivationAnimation::timer_tick_handler);
    _connections +=
        _timer->onComplete().connect(this, &MotivationAnimation::timer_complete_handler);
    // Needs the timer made above, which `use` sets up for the clip.
    useMossa();
    setMouseEnabled(false);
    setMouseChildren(false);
    setTabEnabled(false);
}

void MotivationAnimation::useMossa() {
    use(_mossa, std::string(SndId::ENCOURAGE_MOSSA));
}

void MotivationAnimation::useTibbet() {
    use(_tibbet, std::string(SndId::ENCOURAGE_TIBBET));
}

void MotivationAnimation::use(const std::shared_ptr<clips::MovieClip>& clip, std::string soundId) {
    if (clip == nullptr) {
        return;
    }
    if (_currentClip != nullptr && _currentClip != clip) {
        _currentClip->setVisible(false);
        _currentClip->gotoAndStop(1);
    }
    _currentClip = clip;
    _currentClip->gotoAndStop(1);
    _currentSoundId = std::move(soundId);
    // The run lasts as many ticks as the clip has frames: 48 frames at 24 a second take 2 seconds.
    // The reset also halts a run in progress, so `play` has to follow for the clip to move again.
    _timer->setRepeatCount(_currentClip->totalFrames());
    _timer->reset();
}

void MotivationAnimation::play() {
    if (_currentClip == nullptr) {
        return;
    }
    if (_timer->isRunning()) {
        stop();
    }
    _currentClip->setVisible(true);
    _timer->start();
    if (snd == nullptr) {
        framework::log().warn("The encouragement has no sounds to play");
        return;
    }
    snd->getGroup(SOUND_GROUP).play(_currentSoundId, VOICE_DELAY_MS, true);
}

void MotivationAnimation::stop() {
    if (_currentClip == nullptr) {
        return;
    }
    // A voice already asked for is not cancelled, and the clip is not rewound; the next run's
    // first tick, one FRAME_MS after its start, sets the frame from the timer's count.
    _currentClip->setVisible(false);
    _timer->reset();
}

void MotivationAnimation::timer_tick_handler() {
    _currentClip->gotoAndStop(_timer->currentCount());
}

void MotivationAnimation::timer_complete_handler() {
    stop();
}

} // namespace app
