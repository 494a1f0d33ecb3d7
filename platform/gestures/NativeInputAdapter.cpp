/*
 * Turns the stage's press and release signals, plus a pointer reading once a frame, into calls on
 * the gesture manager. The three handlers share _lastPointer, the position last reported, so a
 * frame reports a move only for a new position. A non-null _manager marks the adapter as attached,
 * and detach() relies on it.
 */
#include "platform/gestures/NativeInputAdapter.h"

#include "platform/gestures/GestureManager.h"
#include "platform/gestures/NativeDisplayListAdapter.h"
#include "platform/native/Stage.h"

namespace gestures {

namespace {
// Listener tags, one per stage signal.
constexpr std::size_t DOWN = 1;
constexpr std::size_t UP = 2;
} // namespace

NativeInputAdapter::NativeInputAdapter(const std::shared_ptr<native::Stage>& stage)
    : _stage(stage) {}

NativeInputAdapter::~NativeInputAdapter() {
    detach();
}

void NativeInputAdapter::attach(GestureManager& manager) {
    // Dropping earlier listeners first keeps a second attach from reporting each press twice.
    detach();
    const std::shared_ptr<native::Stage> stage = _stage.lock();
    if (stage == nullptr) {
        return;
    }
    _manager = &manager;
    // The tag tells this adapter's mouse listeners apart, and detach() must build the same key to
    // remove them.
    stage->onMouseDown().add(signals::ListenerKey(this, DOWN), [this](const native::MouseEvent& e) {
        _lastPointer = e.stagePoint;
        _manager->pointerDown(e.stagePoint);
    });
    stage->onMouseUp().add(signals::ListenerKey(this, UP), [this](const native::MouseEvent& e) {
        _lastPointer = e.stagePoint;
        _manager->pointerUp(e.stagePoint);
    });
    stage->onEnterFrame().add(this, &NativeInputAdapter::stage_enterFrame_handler);
}

void NativeInputAdapter::detach() {
    const std::shared_ptr<native::Stage> stage = _stage.lock();
    if (stage == nullptr || _manager == nullptr) {
        return;
    }
    stage->onMouseDown().remove(signals::ListenerKey(this, DOWN));
    stage->onMouseUp().remove(signals::ListenerKey(this, UP));
    stage->onEnterFrame().remove(this, &NativeInputAdapter::stage_enterFrame_handler);
    _manager = nullptr;
}

void NativeInputAdapter::stage_enterFrame_handler() {
    const std::shared_ptr<native::Stage> stage = _stage.lock();
    // Moves within one frame merge: after a press at (100, 50), a pointer passing (110, 50) to
    // reach (130, 50) before the next frame gives one move, to (130, 50).
    if (stage == nullptr || !stage->isPointerDown() || stage->pointer() == _lastPointer) {
        return;
    }
    _lastPointer = stage->pointer();
    _manager->pointerMove(_lastPointer);
}

std::unique_ptr<IDisplayListAdapter> NativeInputAdapter::hitTest(Point stagePoint) const {
    const std::shared_ptr<native::Stage> stage = _stage.lock();
    if (stage == nullptr) {
        return nullptr;
    }
    native::DisplayObject* hit = stage->hitTarget(stagePoint.x, stagePoint.y);
    if (hit == nullptr) {
        return nullptr;
    }
    // The result holds the hit object weakly, so it may go dead before the caller uses it.
    return std::make_unique<NativeDisplayListAdapter>(hit->weak_from_this().lock());
}

} // namespace gestures
