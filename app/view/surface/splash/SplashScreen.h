#pragma once
// The logos and the credits, shown once after boot on the native overlay: the view of
// "/bg/splash/". Its mediator places it at the visible centre and calls `init` at boot; on
// entering it fades in, on leaving it fades out and is disposed, for the splash is never shown
// again. Nothing on it takes a touch.

#include "framework/skyframe/Sprite.h"
#include "platform/inject/Dependencies.h"
#include "platform/text/TextEngine.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace assets {
class TextAssets;
}
namespace text {
class TextField;
}
namespace tween {
class Clock;
}

namespace app {

class SplashLogosFC;

class SplashScreen : public framework::Sprite {
public:
    static constexpr double LOGOS_X = -15;
    static constexpr double LOGOS_Y = -300;
    static constexpr double CREDITS_WIDTH = 1600;
    static constexpr double CREDITS_SIZE = 93;
    static constexpr double FADE_IN_TIME = 2.5;
    static constexpr double FADE_OUT_TIME = 1;

    using Dependencies = inject::Deps<text::TextEngine, tween::Clock>;

    // The clock outlives the view.
    SplashScreen(text::TextEngine& engine, tween::Clock& clock);
    ~SplashScreen() override;

    // Filled by the asset service before the mediator's initialize.
    assets::TextAssets* txt = nullptr;

    // The logos, then the credits below them, and the view transparent. Once only.
    void init();
    // Fades in from transparent.
    void intro();
    // Fades out from wherever the fade-in has got to; `onComplete` runs when it ends.
    void outro(std::function<void()> onComplete);
    // Drops the logos, the credits and the texts.
    void dispose();

    const std::shared_ptr<SplashLogosFC>& logos() const { return _logos; }
    const std::shared_ptr<text::TextField>& field() const { return _field; }

private:
    void fadeTo(double alpha, double duration, std::function<void()> onComplete);

    text::TextEngine _engine;
    tween::Clock& _clock;
    std::shared_ptr<SplashLogosFC> _logos;
    std::shared_ptr<text::TextField> _field;
    tween::TweenHandle _fade;
};

} // namespace app
