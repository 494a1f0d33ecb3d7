/*
 * Lays a tappable handle and a tinted line along the drawer's edge, recolours the line on request
 * and turns taps into a signal. Both children come from `init`; a colour asked for before that is
 * dropped, not remembered. Taps and tints run independently, sharing only the view.
 */
#include "app/view/surface/handle/DrawerHandles.h"

#include "app/assets/clips/ui/Curveline01FC.h"
#include "app/assets/clips/ui/HandleFC.h"
#include "platform/gpu/Stage.h"
#include "platform/native/ColorTransform.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace app {

DrawerHandles::DrawerHandles(gestures::GestureManager& gestures, tween::Tweens& tweens,
                             std::weak_ptr<gpu::Stage> gpuStage)
    : _gestures(gestures), _tweens(tweens), _gpuStage(std::move(gpuStage)) {
    // Only the button takes touches: the view itself would catch those on the line.
    setMouseEnabled(false);
}

DrawerHandles::~DrawerHandles() {
    // A running tint holds a raw pointer to the line, and the tweens outlive this view. The line
    // is null if `init` never ran.
    if (_line != nullptr) {
        _tweens.killTweensOf(_line);
    }
}

void DrawerHandles::init(const native::Rectangle& area) {
    if (_handleBtn != nullptr) {
        return;
    }
    _handleBtn = std::make_shared<components::surface::SuperSimpleButton>(_gestures);
    auto handle = std::make_shared<HandleFC>();
    handle->setPosition(HANDLE_X, area.height / 2);
    _handleBtn->addChild(handle);
    _handleBtn->setCacheAsBitmap(true);

    _line = std::make_shared<Curveline01FC>();
    // Rounded down to a whole pixel, unlike the handle: a height of 751 puts the line at 375 and
    // the handle at 375.5.
    _line->setPosition(HANDLE_X, std::floor(area.height / 2));
    _line->setScaleY(area.height / Curveline01FC::NATURAL_HEIGHT);
    _line->setMouseEnabled(false);
    _line->setMouseChildren(false);
    _line->setTabEnabled(false);
    _line->setCacheAsBitmap(true);
    _line->setColorTransform(native::ColorTransform::tint(Curveline01FC::COLOUR));

    addChild(_handleBtn);
    addChild(_line);
    addClickhandler();
}

void DrawerHandles::goPink(double time) {
    tintTo(PINK, time);
}

void DrawerHandles::goBlue(double time) {
    tintTo(BLUE, time);
}

void DrawerHandles::tintTo(uint32_t rgb, double time) {
    if (_line == nullptr) {
        return;
    }
    // Comes before the immediate path too, or a tint still running would overwrite the colour set
    // there.
    _tweens.killTweensOf(_line);
    if (time <= 0) {
        _line->setColorTransform(native::ColorTransform::tint(rgb));
        return;
    }
    // Start from a full tint of the present colour, so only the offsets need to move.
    _line->setColorTransform(native::ColorTransform::tint(_line->colorTransform().color()));
    // From blue to pink, red goes from 67 to 243, green from 174 to 93 and blue from 206 to 156.
    const auto target = native::ColorTransform::tint(rgb);
    Curveline01FC* line = _line.get();
    // Each setter rereads the whole transform and changes one offset, so the three channels don't
    // undo one another's steps.
    auto channel = [line](const char* name, double native::ColorTransform::*field, double value) {
        return tween::Prop{name, [line, field] { return line->colorTransform().*field; },
                           [line, field](double v) {
                               native::ColorTransform ct = line->colorTransform();
                               ct.*field = v;
                               line->setColorTransform(ct);
                           },
                           value};
    };
    _tweens.to(_line, time,
               {channel("tintRed", &native::ColorTransform::redOffset, target.redOffset),
                channel("tintGreen", &native::ColorTransform::greenOffset, target.greenOffset),
                channel("tintBlue", &native::ColorTransform::blueOffset, target.blueOffset)});
}

// A once-only listener, added again after each dispatch, so each tap runs its handler once.
void DrawerHandles::handle_click_handler(
    components::BasicSuperSimpleButton<components::NativeLayer>&) {
    // The lock keeps the stage alive through the dispatch; with the stage gone, the tap is still
    // reported.
    const auto gpuStage = _gpuStage.lock();
    // Remembered so that a stage already closed to touches stays closed afterwards.
    const bool wasTouchable = gpuStage != nullptr && gpuStage->touchable();
    if (gpuStage != nullptr) {
        gpuStage->setTouchable(false);
    }
    onHandleClick.dispatch();
    addClickhandler();
    if (gpuStage != nullptr) {
        gpuStage->setTouchable(wasTouchable);
    }
}

// Needs the button, so `init` calls it last.
void DrawerHandles::addClickhandler() {
    _handleClick = _handleBtn->onTrigger().connectOnce(this, &DrawerHandles::handle_click_handler);
}

} // namespace app
