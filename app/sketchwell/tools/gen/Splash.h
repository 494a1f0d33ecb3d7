#pragma once
// A short paint-splash animation in one colour, which the plain brush throws where a stroke
// begins and ends (and the paint tin where it pours). The clip is tinted as a whole; each of its
// four arms turns to a random angle and its frame is tweened from 1 to the first arm's frame
// count over that many 24ths of a second. When the last arm's tween completes, the splash takes
// itself out of its parent and reports onDispose, once.
//
// Made with `create`: the tweens hold the splash's arms weakly, so a splash that nobody holds
// any more simply stops.

#include "app/Settings.h"
#include "app/assets/clips/Splash01FC.h"

#include "platform/signals/Signal.h"

#include <cstdint>
#include <memory>

namespace tween {
class Tweens;
}

namespace app {

class Splash : public Splash01FC {
public:
    static constexpr double FRAMES_PER_SECOND = Settings::FPS;

    static std::shared_ptr<Splash> create(tween::Tweens& tweens, uint32_t colour);
    // Use `create`: a splash only plays once its tweens are started there.
    explicit Splash(uint32_t colour);

    // Leaves the parent, reports onDispose and forgets its listeners; a second call does nothing.
    void dispose();
    bool isDisposed() const { return _isDisposed; }
    signals::Signal<>& onDispose() { return _onDispose; }

    // Seconds from start to dispose.
    double duration() const;

private:
    void play(tween::Tweens& tweens);

    bool _isDisposed = false;
    signals::Signal<> _onDispose;
};

} // namespace app
