#include "framework/skyframe/LayoutUtil.h"

#include "framework/basis/Log.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Stage.h"
#include "platform/gputext/TextLabel.h"
#include "platform/text/TextFormat.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace framework {

namespace {

// The key of an object's pending pivot, in its stage's frame signal and in its own added- and
// removed-from-stage signals: one per object, so a newer call replaces the older.
constexpr std::size_t PENDING_PIVOT = 0x9170;
// The tag of a label's waiting text-format updates in its initialise signal.
constexpr std::size_t PENDING_TEXT_FORMAT = 0x9171;

signals::ListenerKey pendingKey(const void* object) {
    return signals::ListenerKey(object, PENDING_PIVOT);
}

double maybeSnap(double value, bool snapping) {
    return snapping ? LayoutUtil::snap(value) : value;
}

void waitToBeAdded(gpu::DisplayObject& object, std::weak_ptr<gpu::DisplayObject> weak,
                   std::function<void()> retry);

// Runs `retry` on the first frame of the stage at which the object has a size. Should the
// object leave the stage first, the wait goes with it: it waits to be added again, and the frame
// listener left on the stage only removes itself.
void waitOnFrames(gpu::Stage& stage, gpu::DisplayObject& object,
                  std::weak_ptr<gpu::DisplayObject> weak, std::function<void()> retry) {
    gpu::Stage* stagePointer = &stage;
    gpu::DisplayObject* objectPointer = &object;
    const void* address = &object;
    auto isOnThisStage = std::make_shared<bool>(true);
    stage.onEnterFrame().remove(pendingKey(address));
    stage.onEnterFrame().add(pendingKey(address),
                             [stagePointer, weak, address, isOnThisStage, retry] {
                                 const std::shared_ptr<gpu::DisplayObject> waiting = weak.lock();
                                 const bool isWaiting = waiting != nullptr && *isOnThisStage;
                                 if (isWaiting && !LayoutUtil::hasSize(*waiting)) {
                                     return;
                                 }
                                 // Removed before the call, which may wait anew under the same key.
                                 stagePointer->onEnterFrame().remove(pendingKey(address));
                                 if (isWaiting) {
                                     waiting->onRemovedFromStage().remove(pendingKey(address));
                                     retry();
                                 }
                             });
    object.onRemovedFromStage().remove(pendingKey(address));
    object.onRemovedFromStage().add(
        pendingKey(address), [objectPointer, weak, address, isOnThisStage, retry] {
            *isOnThisStage = false;
            objectPointer->onRemovedFromStage().remove(pendingKey(address));
            waitToBeAdded(*objectPointer, weak, retry);
        });
}

void waitToBeAdded(gpu::DisplayObject& object, std::weak_ptr<gpu::DisplayObject> weak,
                   std::function<void()> retry) {
    gpu::DisplayObject* objectPointer = &object;
    const void* address = &object;
    object.onAddedToStage().remove(pendingKey(address));
    object.onAddedToStage().add(pendingKey(address), [objectPointer, weak, address, retry] {
        objectPointer->onAddedToStage().remove(pendingKey(address));
        if (LayoutUtil::hasSize(*objectPointer)) {
            retry();
        } else if (gpu::Stage* stage = objectPointer->stage()) {
            waitOnFrames(*stage, *objectPointer, weak, retry);
        }
    });
}

// Drops the object's waiting call, wherever it waits: a call that sets the pivot now is newer.
void dropPending(gpu::DisplayObject& object) {
    const void* address = &object;
    object.onAddedToStage().remove(pendingKey(address));
    object.onRemovedFromStage().remove(pendingKey(address));
    if (gpu::Stage* stage = object.stage()) {
        stage->onEnterFrame().remove(pendingKey(address));
    }
}

// Runs `retry` once the object has a size on a stage; an object off the stage waits to be added.
void waitForSize(gpu::DisplayObject& object, std::function<void()> retry) {
    std::weak_ptr<gpu::DisplayObject> weak = object.weak_from_this();
    if (weak.expired()) {
        // Only an object held by a shared pointer can wait without being kept alive.
        log().warn("Cannot defer the pivot of an object that has no size and that no shared "
                   "pointer holds: " +
                   object.name());
        return;
    }
    dropPending(object);
    if (gpu::Stage* stage = object.stage()) {
        waitOnFrames(*stage, object, std::move(weak), std::move(retry));
        return;
    }
    waitToBeAdded(object, std::move(weak), std::move(retry));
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
    dropPending(object);
    object.setPivot(maybeSnap(x, snapping), maybeSnap(y, snapping));
}

void LayoutUtil::updateTextformat(gputext::TextLabel& control, gputext::TextLabel& proxy,
                                  const text::TextFormatChange& textFormat) {
    if (control.isInitialized()) {
        proxy.setFormat(textFormat.appliedTo(proxy.format()));
        return;
    }
    const std::shared_ptr<gpu::DisplayObject> held = proxy.weak_from_this().lock();
    if (held == nullptr) {
        log().warn("Cannot defer the text format of a label that no shared pointer holds: " +
                   proxy.name());
        return;
    }
    const std::weak_ptr<gputext::TextLabel> weakProxy =
        std::static_pointer_cast<gputext::TextLabel>(held);
    // Each waiting update has a key of its own, the address of a token that lives exactly as
    // long as the update waits, so a later update never replaces an earlier one.
    auto token = std::make_shared<char>();
    const signals::ListenerKey key(token.get(), PENDING_TEXT_FORMAT);
    control.onInitialize().addOnce(key, [token, weakProxy, textFormat] {
        if (const auto waiting = weakProxy.lock()) {
            waiting->setFormat(textFormat.appliedTo(waiting->format()));
        }
    });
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
