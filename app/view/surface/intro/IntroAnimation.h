#pragma once
// The title animation on the native overlay, played once between the splash and the home
// screen: the view of "/bg/intro/". Its mediator gives it the clip clock, places it at the
// visible centre and calls `init` at boot; `intro` starts the clip and its child `mossa` on the
// clock, and the clip's last frame ends it with `onIntroComplete`. After its one run the
// mediator disposes it. It takes no touch and cannot be skipped.

#include "framework/skyframe/Sprite.h"
#include "platform/clips/FrameEvent.h"
#include "platform/native/Geometry.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"

#include <memory>

namespace assets {
class SoundAssets;
}
namespace clips {
class MovieClip;
}
namespace framework {
class NativePacer;
}

namespace app {

class IntroAnimationFC;

class IntroAnimation : public framework::Sprite {
public:
    static constexpr double TITLE_SPLATS_DELAY_MS = 600;

    IntroAnimation();
    ~IntroAnimation() override;

    // Filled by the asset service before the mediator's initialize.
    assets::SoundAssets* snd = nullptr;
    // The clip clock, set by the mediator.
    framework::NativePacer* jug = nullptr;

    // Builds the clip at its first frame, the spoken line on its voice frame, and `mossa` waiting
    // at the right edge of `area` (in the view's coordinates). Once only.
    void init(const native::Rectangle& area);
    // The splats' sound, then both clips on the clock, neither looping. On a view already
    // disposed it reports the end at once, so no caller waits for a clip that is gone.
    void intro();
    // Takes the clips off the clock and drops them, with the sounds and the clock.
    void dispose();

    const std::shared_ptr<IntroAnimationFC>& movie() const { return _movie; }
    const std::shared_ptr<clips::MovieClip>& mossa() const { return _mossa; }
    const native::Rectangle& area() const { return _area; }

    signals::Signal<> onIntroComplete;

private:
    void movie_frameEvent_handler(const clips::FrameEvent& event);
    void unregisterClips();
    void playVoice();

    native::Rectangle _area;
    std::shared_ptr<IntroAnimationFC> _movie;
    std::shared_ptr<clips::MovieClip> _mossa;
    signals::Connection _frameEvents;
};

} // namespace app
