#pragma once
// The loading spinner on the native overlay: a light dim over the whole screen and a turning
// wheel at its centre, shown while the asset guard loads a scene's groups. It is the view of
// every state, so only `show` and `hide` decide whether anything is seen; the guard reaches it
// through ActivityIndicatorUtil, which finds it as `instance()`.

#include "framework/skyframe/Sprite.h"
#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/signals/Connection.h"

#include <memory>

namespace tween {
class Clock;
}

namespace app {

class SpinnerFC;

class Spinner : public framework::Sprite {
public:
    static constexpr double DIM_ALPHA = 0.15;
    static constexpr double DEGREES_PER_FRAME = 6;

    using Dependencies = inject::Deps<tween::Clock>;

    // Becomes the instance. The clock outlives the spinner.
    explicit Spinner(tween::Clock& clock);
    ~Spinner() override;

    // The spinner made last, while it lives; null otherwise.
    static Spinner* instance() { return _instance; }

    // The dim over `area` (in the view's coordinates) and the wheel at the origin, both hidden.
    // Once only.
    void init(const native::Rectangle& area);
    // Both shown, the wheel turning by DEGREES_PER_FRAME on every display frame. Again changes
    // nothing.
    void show();
    // Both hidden, the wheel still. Again changes nothing.
    void hide();
    bool isShowing() const { return _frames.isConnected(); }

    const std::shared_ptr<native::Sprite>& dim() const { return _bg; }
    const std::shared_ptr<SpinnerFC>& wheel() const { return _wheel; }

private:
    void clock_frame_handler();

    static Spinner* _instance;

    tween::Clock& _clock;
    std::shared_ptr<native::Sprite> _bg;
    std::shared_ptr<SpinnerFC> _wheel;
    signals::Connection _frames;
};

} // namespace app
