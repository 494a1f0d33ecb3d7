#include "app/view/surface/cornerbutton/CornerButton.h"

#include "app/view/surface/cornerbutton/CloseButton.h"
#include "app/view/surface/cornerbutton/SettingsButton.h"
#include "platform/tween/Tweens.h"

namespace app {

namespace {

// The alpha and both scales of a button, as tween properties; one name each, so a later tween
// on the same button takes over from an earlier one.
std::vector<tween::Prop> alphaAndScale(CornerButton::Button* button, double alpha, double scale) {
    return {tween::Prop{"alpha", [button] { return button->alpha(); },
                        [button](double v) { button->setAlpha(v); }, alpha},
            tween::Prop{"scaleX", [button] { return button->scaleX(); },
                        [button](double v) { button->setScaleX(v); }, scale},
            tween::Prop{"scaleY", [button] { return button->scaleY(); },
                        [button](double v) { button->setScaleY(v); }, scale}};
}

} // namespace

CornerButton::CornerButton(gestures::GestureManager& gestures, tween::Tweens& tweens)
    : _gestures(gestures), _tweens(tweens) {}

CornerButton::~CornerButton() {
    for (const auto& button : _btns) {
        _tweens.killTweensOf(button);
    }
}

void CornerButton::init(const native::Rectangle& area) {
    if (!_btns.empty()) {
        return;
    }
    _settingsBtn = std::make_shared<cornerbutton::SettingsButton>(_gestures, _tweens);
    _closeBtn = std::make_shared<cornerbutton::CloseButton>(_gestures, _tweens);
    addButton(_settingsBtn, INSET_X);
    addButton(_closeBtn, area.x + area.width - INSET_X);
}

void CornerButton::addButton(const std::shared_ptr<Button>& button, double x) {
    button->setPosition(x, INSET_Y);
    button->setAlpha(0);
    button->setVisible(false);
    button->setScale(HIDDEN_SCALE);
    _buttonConnections += button->onTrigger().connect(this, &CornerButton::button_trigger_handler);
    _btns.push_back(button);
    addChild(button);
}

void CornerButton::button_trigger_handler(
    components::BasicSuperSimpleButton<components::NativeLayer>& button) {
    if (&button == _settingsBtn.get()) {
        onSettingsClick.dispatch();
    } else if (&button == _closeBtn.get()) {
        onCloseClick.dispatch();
    }
}

void CornerButton::showSetting() {
    show(_settingsBtn);
}

void CornerButton::showClose() {
    show(_closeBtn);
}

void CornerButton::show(const std::shared_ptr<Button>& button) {
    if (button == nullptr || button == _activeBtn) {
        return;
    }
    if (_activeBtn != nullptr) {
        fadeOut(_activeBtn);
    }
    _activeBtn = button;
    fadeIn(button);
}

// Killing first makes the takeover explicit, also over a fade-in still waiting out its delay.
// A button on its way out takes no taps: a second tap on close, just after the first has
// stepped back, would step back again.
void CornerButton::fadeOut(const std::shared_ptr<Button>& button) {
    button->setEnabled(false);
    _tweens.killTweensOf(button);
    Button* raw = button.get();
    tween::TweenOptions options;
    options.ease = &tween::Ease::backOut;
    options.onComplete = [raw] { raw->setVisible(false); };
    _tweens.to(button, OUT_TIME, alphaAndScale(raw, 0, HIDDEN_SCALE), std::move(options));
}

void CornerButton::fadeIn(const std::shared_ptr<Button>& button) {
    button->setEnabled(true);
    _tweens.killTweensOf(button);
    Button* raw = button.get();
    tween::TweenOptions options;
    options.delay = IN_DELAY;
    options.ease = &tween::Ease::elasticOut;
    options.onStart = [raw] { raw->setVisible(true); };
    _tweens.to(button, IN_TIME, alphaAndScale(raw, 1, 1), std::move(options));
}

void CornerButton::goPink() {
    for (const auto& button : _btns) {
        button->showFrame1(button == _activeBtn ? Button::DEFAULT_FADE_TIME : 0);
    }
}

void CornerButton::goBlue() {
    for (const auto& button : _btns) {
        button->showFrame2(button == _activeBtn ? Button::DEFAULT_FADE_TIME : 0);
    }
}

} // namespace app
