#include "framework/skyframe/LayoutUtil.h"

#include "framework/basis/Log.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Stage.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace framework {

namespace {

// The key of an object's pending pivot, in its stage's frame signal and in its own
// added-to-stage signal: one per object, so a newer call replaces the older.
constexpr std::size_t PENDING_PIVOT = 0x9170;

signals::ListenerKey pendingKey(const void* object) {
    return signals::ListenerKey(object, PENDING_PIVOT);
}

double maybeSnap(double value, bool snapping) {
    return snapping ? LayoutUtil::snap(value) : value;
}

// Runs `retry` on the first frame of the stage at which the object has a size.
void waitOnFrames(gpu::Stage& stage, std::weak_ptr<gpu::DisplayObject> weak, const void* address,
                  std::function<void()> retry) {
    gpu::Stage* stagePointer = &stage;
    stage.onEnterFrame().remove(pendingKey(address));
    stage.onEnterFrame().add(pendingKey(address),
                             [stagePointer, weak, address, retry = std::move(retry)] {
                                 const std::shared_ptr<gpu::DisplayObject> object = weak.lock();
                                 if (object != nullptr && !LayoutUtil::hasSize(*object)) {
                                     return;
                                 }
                                 // Removed before the call, which may wait anew under the same key.
                                 stagePointer->onEnterFrame().remove(pendingKey(address));
                                 if (object != nullptr) {
                                     retry();
                                 }
                             });
}

// Runs `retry` once the object has a size on a stage; an object off the stage waits to be added.
void waitForSize(gpu::DisplayObject& object, std::function<void()> retry) {
    std::weak_ptr<gpu::DisplayObject> weak = object.weak_from_this();
    if (weak.expired()) {
        // Only an object held by a shared pointer can wait without being kept alive.
        return;
    }
    const void* address = &object;
    object.onAddedToStage().remove(pendingKey(address));
    if (gpu::Stage* stage = object.stage()) {
        waitOnFrames(*stage, std::move(weak), address, std::move(retry));
        return;
    }
    gpu::DisplayObject* objectPointer = &object;
    object.onAddedToStage().add(pendingKey(address),
                                [objectPointer, weak, address, retry = std::move(retry)] {
                                    objectPointer->onAddedToStage().remove(pendingKey(address));
                                    if (LayoutUtil::hasSize(*objectPointer)) {
                                        retry();
                                    } else if (gpu::Stage* stage = objectPointer->stage()) {
                                        waitOnFrames(*stage, weak, address, retry);
                                    }
                                });
}

} // namespace

Align::Align(std::string_view word)
    : _horizontal(word == "right"    ? 1.0
                  : word == "center" ? 0.5
                                     : 0.0),
      _vertical(word == "bottom"   ? 1.0
                : word == "center" ? 0.5
                                   : 0.0) {}

bool LayoutUtil::hasSize(const gpu::DisplayObject& object) {
    return object.width() > 0 || object.height() > 0;
}

double LayoutUtil::snap(double value) {
    return std::floor(value + 0.5);
}

void LayoutUtil::pivot(gpu::DisplayObject& object, Align vAlign, Align hAlign, bool snapping) {
    if (!hasSize(object)) {
        std::weak_ptr<gpu::DisplayObject> weak = object.weak_from_this();
        waitForSize(object, [weak, vAlign, hAlign, snapping] {
            if (auto waiting = weak.lock()) {
                pivot(*waiting, vAlign, hAlign, snapping);
            }
        });
        return;
    }
    pivotExact(object, maybeSnap(object.width() * hAlign.horizontal(), snapping),
               maybeSnap(object.height() * vAlign.vertical(), snapping), snapping);
}

void LayoutUtil::pivotExact(gpu::DisplayObject& object, double x, double y, bool snapping) {
    if (!hasSize(object)) {
        std::weak_ptr<gpu::DisplayObject> weak = object.weak_from_this();
        waitForSize(object, [weak, x, y, snapping] {
            if (auto waiting = weak.lock()) {
                pivotExact(*waiting, x, y, snapping);
            }
        });
        return;
    }
    object.setPivot(maybeSnap(x, snapping), maybeSnap(y, snapping));
}

void LayoutUtil::simpleAlign(const gpu::DisplayObject& reference, gpu::DisplayObject& target,
                             Align vAlign, Align hAlign, bool snapping) {
    const double x = reference.x() - reference.pivotX() + reference.width() * hAlign.horizontal();
    const double y = reference.y() - reference.pivotY() + reference.height() * vAlign.vertical();
    target.setPosition(maybeSnap(x, snapping), maybeSnap(y, snapping));
}

void LayoutUtil::stageAlign(gpu::DisplayObject& object, Align vAlign, Align hAlign, double offsetX,
                            double offsetY, bool snapping) {
    const auto* ownStage = dynamic_cast<const gpu::Stage*>(&object);
    const gpu::Stage* stage = ownStage != nullptr ? ownStage : object.stage();
    if (stage == nullptr) {
        log().warn("Cannot align to the stage an object that is on no stage: " + object.name());
        return;
    }
    const double x = stage->stageWidth() * hAlign.horizontal() + offsetX;
    const double y = stage->stageHeight() * vAlign.vertical() + offsetY;
    object.setPosition(maybeSnap(x, snapping), maybeSnap(y, snapping));
}

} // namespace framework
