/*
 * Places two picture buttons either side of the area's centre and moves them on and off with one
 * timeline. Until init has built them, intro and outro report completion at once and the button
 * setters do nothing. Played forward the timeline raises the buttons, reversed it sinks them. One
 * shared connection holds the pending report, so at most one caller is waiting.
 */
#include "app/view/surface/confirmart/ConfirmArtModal.h"

#include "app/view/surface/confirmart/ArtBtn.h"
#include "platform/native/BitmapData.h"
#include "platform/tween/Tweens.h"

namespace app {

namespace {

enum Tag : std::size_t { RISEN, SUNK };

// The button must already stand at its resting y, which is read here as the end of the move. With
// an area 600 high and a button 400 high, it rests at 300 and starts at 300 + 300 + 400 = 1000,
// below the area.
tween::TweenSpec riseOf(const std::shared_ptr<ArtBtn>& button, double distance) {
    ArtBtn* raw = button.get();
    tween::TweenOptions options;
    options.ease = &tween::Ease::backOut;
    return tween::from(button, ConfirmArtModal::RISE_TIME,
                       {tween::Prop{"y", [raw] { return raw->y(); },
                                    [raw](double v) { raw->setY(v); }, raw->y() + distance}},
                       std::move(options));
}

} // namespace

ConfirmArtModal::ConfirmArtModal(gestures::GestureManager& gestures, tween::Tweens& tweens,
                                 signals::Signal<>& frames)
    : _gestures(gestures), _tweens(tweens), _frames(frames) {}

ConfirmArtModal::~ConfirmArtModal() {
    // Disconnected before the kill, so that no caller is called back during teardown.
    _riseReport.disconnect();
    if (_rise) {
        _rise->kill();
    }
}

void ConfirmArtModal::init(const native::Rectangle& area) {
    // The timeline is made last and so marks that init has run; a second call is ignored, even
    // with another area.
    if (_rise) {
        return;
    }
    _area = area;
    _currentBtn = std::make_shared<ArtBtn>(_gestures, _tweens, _frames);
    _targetBtn = std::make_shared<ArtBtn>(_gestures, _tweens, _frames);
    _currentBtn->setPosition(area.width / 2 - BUTTON_OFFSET_X, area.height / 2);
    _targetBtn->setPosition(area.width / 2 + BUTTON_OFFSET_X, area.height / 2);
    for (const auto& button : {_currentBtn, _targetBtn}) {
        addChild(button);
        _connections += button->onTrigger.connect(this, &ConfirmArtModal::button_trigger_handler);
    }
    _rise = std::make_unique<tween::Timeline>(_tweens, tween::TimelineOptions{0, true});
    _rise->add(riseOf(_currentBtn, area.height / 2 + _currentBtn->height()), 0);
    // Starting 0.15 s late and running 0.5 s, this rise sets the whole length: 0.65 s.
    _rise->add(riseOf(_targetBtn, area.height / 2 + _targetBtn->height()), TARGET_LAG);
}

void ConfirmArtModal::intro(std::function<void()> onComplete) {
    dropReports();
    if (!_rise) {
        onComplete();
        return;
    }
    _riseReport = _rise->onComplete().connectOnce({this, RISEN}, std::move(onComplete));
    // Restarting, unlike resuming, brings the buttons up from below even when the last outro was
    // cut short.
    _rise->restart();
}

// The report goes on before the reverse: a timeline at its start reports within the call.
void ConfirmArtModal::outro(std::function<void()> onComplete) {
    dropReports();
    if (!_rise) {
        onComplete();
        return;
    }
    _riseReport = _rise->onReverseComplete().connectOnce({this, SUNK}, std::move(onComplete));
    _rise->reverse();
}

// The caller whose report is dropped is not told; the new transition takes over.
void ConfirmArtModal::dropReports() {
    _riseReport.disconnect();
}

void ConfirmArtModal::setButtons(std::shared_ptr<native::BitmapData> picture,
                                 const std::string& targetUrl, bool cropTarget) {
    // Both buttons are made together in init, so one check covers the pair.
    if (!_currentBtn) {
        return;
    }
    _currentBtn->setBitmapData(std::move(picture));
    _targetBtn->setSource(targetUrl, cropTarget);
}

void ConfirmArtModal::goPink(double time) {
    if (_currentBtn) {
        _currentBtn->goPink(time);
        _targetBtn->goPink(time);
    }
}

void ConfirmArtModal::goBlue(double time) {
    if (_currentBtn) {
        _currentBtn->goBlue(time);
        _targetBtn->goBlue(time);
    }
}

void ConfirmArtModal::button_trigger_handler(ArtBtn& button) {
    if (&button == _currentBtn.get()) {
        onCurrentSelected.dispatch();
    } else if (&button == _targetBtn.get()) {
        onTargetSelected.dispatch();
    }
}

} // namespace app
