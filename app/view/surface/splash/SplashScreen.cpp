/*
 * Lays out logos and a credits text, then fades the whole view in and out through its alpha.
 * `init` leaves the alpha at 0, where `intro` starts from; `outro` and `dispose` follow. Both
 * fades share a single tween handle, so one at most runs.
 */
#include "app/view/surface/splash/SplashScreen.h"

#include "app/assets/clips/ui/SplashLogosFC.h"
#include "app/model/ids/FntId.h"
#include "app/model/ids/LocId.h"
#include "framework/assets/TextAssets.h"
#include "platform/text/TextField.h"
#include "platform/tween/Clock.h"

namespace app {

SplashScreen::SplashScreen(text::TextEngine& engine, tween::Clock& clock)
    : _engine(engine), _clock(clock) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

SplashScreen::~SplashScreen() {
    // The tween's getter and setter hold a raw `this`, so it must not outlive the view.
    _fade.kill();
}

void SplashScreen::init() {
    if (_logos != nullptr) {
        return;
    }
    _logos = std::make_shared<SplashLogosFC>();
    _logos->setPosition(LOGOS_X, LOGOS_Y);
    addChild(_logos);

    _field = std::make_shared<text::TextField>(_engine);
    // Half the width to the left, -800 for 1600, centres the column on the view's origin.
    _field->setX(-CREDITS_WIDTH / 2);
    _field->setY(0);
    _field->setWidth(CREDITS_WIDTH);
    _field->setWordWrap(true);
    _field->setAutoSize(true);
    text::TextFormat format;
    format.family = std::string(FntId::Mossa());
    format.size = CREDITS_SIZE;
    format.color = 0x000000;
    format.align = text::Align::Center;
    _field->setFormat(format);
    _field->setHtmlText(txt != nullptr ? txt->easyHtml(std::string(LocId::SPLASH_01)) : "");
    addChild(_field);

    setAlpha(0);
}

void SplashScreen::intro() {
    fadeTo(1, FADE_IN_TIME, {});
}

void SplashScreen::outro(std::function<void()> onComplete) {
    fadeTo(0, FADE_OUT_TIME, std::move(onComplete));
}

// A new fade replaces the one running, in its delay or not, so a fade-out asked during the
// fade-in always runs to its end and reports.
void SplashScreen::fadeTo(double alpha, double duration, std::function<void()> onComplete) {
    _fade.kill();
    tween::TweenOptions options;
    options.onComplete = std::move(onComplete);
    // The fade starts from the current alpha and takes its full duration: a fade-out asked at
    // alpha 0.4 still lasts FADE_OUT_TIME.
    _fade = _clock.tweens().to(tween::Target(this, weak_from_this()), duration,
                               {tween::Prop{"alpha", [this] { return this->alpha(); },
                                            [this](double v) { setAlpha(v); }, alpha}},
                               std::move(options));
}

void SplashScreen::dispose() {
    _fade.kill();
    if (_logos != nullptr) {
        removeChild(*_logos);
        _logos.reset();
    }
    if (_field != nullptr) {
        removeChild(*_field);
        _field.reset();
    }
    // A call to `init` after this would build the view again, but with no credits text.
    txt = nullptr;
}

} // namespace app
