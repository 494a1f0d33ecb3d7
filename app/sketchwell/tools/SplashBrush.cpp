/*
 * Wraps the plain brush's stroke so that its end can wait. `start` and `end` throw splashes
 * through `splash`, and `end` parks the stroke's data in `_pendingEnd` instead of calling the
 * base. `completePendingEnd` later hands that data to `BrushTool::end`, and a serial number ties
 * each waiting end to its own splash.
 */
#include "app/sketchwell/tools/SplashBrush.h"

namespace app {

SplashBrush::SplashBrush(tween::Tweens& tweens) : _tweens(tweens) {}

void SplashBrush::deactivate() {
    // Finish the stroke while the layer is still held: otherwise its last part would stay live
    // content that nothing bakes and the eraser cannot reach.
    if (_pendingEnd) {
        completePendingEnd(false);
    }
    BrushTool::deactivate();
}

void SplashBrush::start(int32_t id) {
    // The previous stroke must be finished before the base begins the new one, because both work
    // on the same tool state.
    if (_pendingEnd) {
        completePendingEnd(true);
    }
    BrushTool::start(id);
    splash(id);
}

void SplashBrush::end(int32_t id, bool isLastPoint) {
    const uint64_t serial = ++_endSerial;
    // Recorded before the splash is thrown, because `splash` runs the callback at once when the id
    // has no stroke; the end is then already completed here, and the check below stores nothing.
    _pendingEnd = PendingEnd{id, isLastPoint, serial, {}, {}, _colourTransform};
    ThrownSplash thrown = splash(id, [this, serial] {
        if (_pendingEnd && _pendingEnd->serial == serial) {
            completePendingEnd(true);
        }
    });
    if (_pendingEnd && _pendingEnd->serial == serial) {
        _pendingEnd->splash = std::move(thrown.splash);
        _pendingEnd->splashDisposal = std::move(thrown.disposal);
    }
}

void SplashBrush::endCutOffStroke(int32_t id, bool isLastPoint) {
    BrushTool::end(id, isLastPoint);
}

SplashBrush::ThrownSplash SplashBrush::splash(int32_t id, std::function<void()> onDispose) {
    const PointerStroke* stroke = strokeOrNull(id);
    if (stroke == nullptr) {
        if (onDispose) {
            onDispose();
        }
        return {};
    }
    if (!_layer) {
        return {};
    }
    ThrownSplash thrown{Splash::create(_tweens, colour()), {}};
    thrown.splash->setPosition(stroke->samples[2].x, stroke->samples[2].y);
    _layer->enterEditMode(thrown.splash);
    if (onDispose) {
        thrown.disposal =
            thrown.splash->onDispose().connectOnce(pendingKey(_endSerial), std::move(onDispose));
    }
    return thrown;
}

void SplashBrush::completePendingEnd(bool isSplashBaked) {
    // Moved out and cleared first, so anything that gets back here during the bake finds no
    // pending end and cannot finish the stroke twice.
    PendingEnd pending = std::move(*_pendingEnd);
    _pendingEnd.reset();
    pending.splashDisposal.disconnect();
    if (pending.splash) {
        if (!isSplashBaked) {
            pending.splash->removeFromParent();
        }
    }
    if (!_layer) {
        return;
    }
    // The base ends the stroke in its own colour; the colour picked since then is put back for the
    // next one.
    const native::ColorTransform current = _colourTransform;
    _colourTransform = pending.colourTransform;
    BrushTool::end(pending.id, pending.isLastPoint);
    _colourTransform = current;
}

} // namespace app
