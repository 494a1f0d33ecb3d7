/*
 * Turns the native stage's mouse signals and frame ticks into pointerDown, pointerMove and
 * pointerUp calls on the manager that attach stores. The three handlers share _lastPointer, which
 * keeps a resting pointer from being reported as moving.
 */
#include "platform/gestures/NativeInputAdapter.h"

#include "platform/gestures/DisplayListAdapter.h"
#include "platform/gestures/GestureManager.h"
#include "platform/native/Stage.h"

namespace gestures {

namespace {
// Listener tags, one per stage signal.
constexpr std::size_t DOWN = 1;
constexpr std::size_t UP = 2;
} // namespace

NativeInputAdapter::NativeInputAdapter(const std::shared_ptr<native::Stage>& stage)
    : _stage(stage) {}

void NativeInputAdapter::attach(GestureManager& manager) {
    // Dropped before the stage is checked, so attaching again does not report twice, and attaching
    // after the stage is gone leaves no listeners.
    _stageConnections.clear();
    const std::shared_ptr<native::Stage> stage = _stage.lock();
    if (stage == nullptr) {
        return;
    }
    _manager = &manager;
    _stageConnections += stage->onMouseDown().connect(signals::ListenerKey(this, DOWN),
                                                      [this](const native::MouseEvent& e) {
                                                          // Without this, the next frame would compare against
                                                          // the previous touch's position and report a move
                                                          // that never happened.
                                                          _lastPointer = e.stagePoint;
                                                          _manager->pointerDown(e.stagePoint);
                                                      });
    _stageConnections += stage->onMouseUp().connect(signals::ListenerKey(this, UP),
                                                    [this](const native::MouseEvent& e) {
                                                        _lastPointer = e.stagePoint;
                                                        _manager->pointerUp(e.stagePoint);
                                                    });
    _stageConnections +=
        stage->onEnterFrame().connect(this, &NativeInputAdapter::stage_enterFrame_handler);
}

void NativeInputAdapter::stage_enterFrame_handler() {
    const std::shared_ptr<native::Stage> stage = _stage.lock();
    // Moves within one frame merge: from (10, 20) through (12, 20) to (15, 20) gives one
    // pointerMove at (15, 20). A change in the frame of the release arrives only with pointerUp.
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
    return std::make_unique<NativeDisplayListAdapter>(hit->weak_from_this().lock());
}

} // namespace gestures
