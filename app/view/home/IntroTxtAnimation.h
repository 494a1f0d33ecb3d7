#pragma once
// The two animated captions of the home screen, the characters' names written out under their
// buttons: at `play` the lead caption writes itself once and stays on its last frame; 750 ms
// after it ends the second one does the same. The clips are on the animation clock only while
// they play. `reset` hides both for the next visit. Nothing here takes a touch.

#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/signals/Connection.h"
#include "platform/tween/Clock.h"

#include <memory>

namespace assets {
class TextureAssets;
}
namespace gpu {
class Juggler;
}

namespace app {

class IntroTxtAnimation : public gpu::Sprite {
public:
    static constexpr double FPS = 12;
    static constexpr double SECOND_DELAY_MS = 750;
    // Each caption's centre, from the screen's centre: below its button.
    static constexpr double MOSSA_X = -400;
    static constexpr double MOSSA_Y = 400;
    static constexpr double TIBBET_X = 450;
    static constexpr double TIBBET_Y = 475;

    // Everything given outlives the captions.
    IntroTxtAnimation(assets::TextureAssets& gfx, gpu::Juggler& jug, tween::Clock& clock);
    ~IntroTxtAnimation() override;

    void play();
    // Both clips off the clock, no caption pending.
    void stop();
    // stop(), then both hidden at full size and opacity.
    void reset();

    const std::shared_ptr<gpu::MovieClip>& mossa() const { return _mossa; }
    const std::shared_ptr<gpu::MovieClip>& tibbet() const { return _tibbet; }

private:
    void mossa_complete_handler(gpu::MovieClip& clip);
    void tibbet_complete_handler(gpu::MovieClip& clip);
    void playTibbet();
    void start(const std::shared_ptr<gpu::MovieClip>& clip, signals::Connection& completion,
               void (IntroTxtAnimation::*handler)(gpu::MovieClip&));
    void rest(const std::shared_ptr<gpu::MovieClip>& clip, signals::Connection& completion);

    gpu::Juggler& _jug;
    tween::Clock& _clock;
    std::shared_ptr<gpu::MovieClip> _mossa;
    std::shared_ptr<gpu::MovieClip> _tibbet;
    signals::Connection _mossaComplete;
    signals::Connection _tibbetComplete;
    tween::TimerId _tibbetDelayId;
};

} // namespace app
