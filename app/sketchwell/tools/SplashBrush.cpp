#include "app/sketchwell/tools/SplashBrush.h"

namespace app {

SplashBrush::SplashBrush(tween::Tweens& tweens) : _tweens(tweens) {}

SplashBrush::~SplashBrush() {
    if (!_pendingEnd) {
        return;
    }
    if (_pendingEnd->splash) {
        _pendingEnd->splash->onDispose().remove(pendingKey(_pendingEnd->serial));
    }
}

void SplashBrush::deactivate() {
    // Finish the stroke while the layer is still held: otherwise its last part would stay live
    // content that nothing bakes and the eraser cannot reach.
    if (_pendingEnd) {
        completePendingEnd(false);
    }
    BrushTool::deactivate();
}

void SplashBrush::start(int32_t id) {
    if (_pendingEnd) {
        completePendingEnd(true);
    }
    BrushTool::start(id);
    splash(id);
}

void SplashBrush::end(int32_t id, bool isLastPoint) {
    const uint64_t serial = ++_endSerial;
    _pendingEnd = PendingEnd{id, isLastPoint, serial, {}, _colourTransform};
    const auto endSplash = splash(id, [this, serial] {
        if (_pendingEnd && _pendingEnd->serial == serial) {
            completePendingEnd(true);
        }
    });
    if (_pendingEnd && _pendingEnd->serial == serial) {
        _pendingEnd->splash = endSplash;
    }
}

void SplashBrush::endCutOffStroke(int32_t id, bool isLastPoint) {
    BrushTool::end(id, isLastPoint);
}

std::shared_ptr<Splash> SplashBrush::splash(int32_t id, std::function<void()> onDispose) {
    const PointerStroke* stroke = strokeOrNull(id);
    if (stroke == nullptr) {
        if (onDispose) {
            onDispose();
        }
        return nullptr;
    }
    if (!_layer) {
        return nullptr;
    }
    auto made = Splash::create(_tweens, colour());
    made->setPosition(stroke->samples[2].x, stroke->samples[2].y);
    _layer->enterEditMode(made);
    if (onDispose) {
        made->onDispose().addOnce(pendingKey(_endSerial), std::move(onDispose));
    }
    return made;
}

void SplashBrush::completePendingEnd(bool isSplashBaked) {
    const PendingEnd pending = *_pendingEnd;
    _pendingEnd.reset();
    if (pending.splash) {
        pending.splash->onDispose().remove(pendingKey(pending.serial));
        if (!isSplashBaked) {
            pending.splash->removeFromParent();
        }
    }
    if (!_layer) {
        return;
    }
    const native::ColorTransform current = _colourTransform;
    _colourTransform = pending.colourTransform;
    BrushTool::end(pending.id, pending.isLastPoint);
    _colourTransform = current;
}

} // namespace app
