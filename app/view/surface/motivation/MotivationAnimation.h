#pragma once
// The selected character popping up at the bottom-left corner of the painting screen with a
// spoken encouragement, on the native overlay above the canvas. Its mediator places the view at
// the corner, picks the character and says when to play.
//
// A run, from `play`: the current clip shows and a frame timer of its own (24 a second, not the
// clip clock) steps it, one frame a tick from frame 1; the tick that reaches the clip's frame
// count ends the run in the same turn, so the last frame never shows. The character's voice
// starts 1.5 s after the run. `stop` hides the clip where it stands, so a run that is cut short
// and played again goes on from that frame.

#include "app/Settings.h"
#include "framework/skyframe/Sprite.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Connection.h"
#include "platform/tween/Timer.h"

#include <memory>
#include <string>

namespace assets {
class SoundAssets;
} // namespace assets

namespace clips {
class MovieClip;
} // namespace clips

namespace tween {
class Clock;
} // namespace tween

namespace app {

class MotivationAnimation : public framework::Sprite {
public:
    static constexpr double FRAME_MS = 1000.0 / Settings::FPS;
    static constexpr double VOICE_DELAY_MS = 1500;
    static constexpr const char* SOUND_GROUP = "fx";

    using Dependencies = inject::Deps<tween::Clock>;

    // Filled by the state map before the mediator's initialize.
    assets::SoundAssets* snd = nullptr;

    // The clock outlives the view.
    explicit MotivationAnimation(tween::Clock& clock);
    ~MotivationAnimation() override;

    // Makes both clips (hidden) and the timer, and picks Mossa. Once.
    void init();
    void useMossa();
    void useTibbet();
    void play();
    void stop();

    // Null before init.
    const std::shared_ptr<clips::MovieClip>& mossaClip() const { return _mossa; }
    const std::shared_ptr<clips::MovieClip>& tibbetClip() const { return _tibbet; }
    const std::shared_ptr<clips::MovieClip>& currentClip() const { return _currentClip; }
    const std::string& currentSoundId() const { return _currentSoundId; }
    bool isRunning() const { return _timer != nullptr && _timer->isRunning(); }

private:
    void use(const std::shared_ptr<clips::MovieClip>& clip, std::string soundId);
    void timer_tick_handler();
    void timer_complete_handler();

    tween::Clock& _clock;
    std::shared_ptr<clips::MovieClip> _mossa;
    std::shared_ptr<clips::MovieClip> _tibbet;
    std::shared_ptr<clips::MovieClip> _currentClip;
    // The sound is looked up when it plays: an item lives only while its asset group is loaded.
    std::string _currentSoundId;
    std::unique_ptr<tween::Timer> _timer;
    signals::ConnectionList _connections;
};

} // namespace app
