/*
 * Dims an area and turns a wheel over it while shown. The frame connection is both the drive and
 * the shown state, so `show` and `hide` need no flag of their own; before `init` both do nothing.
 */
#include "app/view/surface/spinner/Spinner.h"

#include "app/assets/clips/ui/SpinnerFC.h"
#include "platform/tween/Clock.h"

namespace app {

Spinner* Spinner::_instance = nullptr;

Spinner::Spinner(tween::Clock& clock) : _clock(clock) {
    _instance = this;
}

Spinner::~Spinner() {
    // A newer spinner may have taken over the instance, and the end of an older one must not clear
    // it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void Spinner::init(const native::Rectangle& area) {
    if (_bg != nullptr) {
        return;
    }
    _bg = std::make_shared<native::Sprite>();
    _bg->graphics().beginFill(0x000000, DIM_ALPHA);
    _bg->graphics().drawRect(area.x, area.y, area.width, area.height);
    _bg->graphics().endFill();
    _bg->setVisible(false);
    addChild(_bg);

    _wheel = std::make_shared<SpinnerFC>();
    _wheel->setVisible(false);
    addChild(_wheel);
}

void Spinner::show() {
    if (_bg == nullptr || isShowing()) {
        return;
    }
    _bg->setVisible(true);
    _wheel->setVisible(true);
    _frames = _clock.onFrame.connect(this, &Spinner::clock_frame_handler);
}

void Spinner::hide() {
    if (_bg == nullptr) {
        return;
    }
    _frames.disconnect();
    _bg->setVisible(false);
    _wheel->setVisible(false);
}

void Spinner::clock_frame_handler() {
    // At 6 degrees a frame a full turn takes 60 frames; the angle is kept over a hide.
    _wheel->setRotation(_wheel->rotation() + DEGREES_PER_FRAME);
}

} // namespace app
