/*
 * Turns mouse events on a pad into start, update and end signals for one pointer. Two sets of
 * connections take turns: the press connection while waiting, and the frame, release and
 * pad-removal connections during a stroke. A press swaps the first for the second, a release or
 * the pad's removal swaps them back, and deactivation drops both. The point is kept in the pad's
 * coordinates.
 */
#include "sketchwell/input/MouseInput.h"

#include "platform/native/Stage.h"

#include <stdexcept>

namespace sketchwell {

MouseInput::~MouseInput() {
    deactivate();
}

const native::Point& MouseInput::getPoint(int32_t) const {
    return _point;
}

void MouseInput::activate(std::shared_ptr<native::DisplayObject> pad,
                          std::shared_ptr<const native::Rectangle> area) {
    // Checked before anything changes, so a refused call leaves the earlier pad, area and
    // connections as they were.
    if (!pad || !pad->isOnStage()) {
        throw std::logic_error("Visual (" + toString() +
                               ") needs to be placed on stage before calling activate.");
    }
    stopListeningForPresses();
    _pad = pad;
    _area = std::move(area);
    if (_isDown) {
        // Activated again during a stroke: the stroke goes on and its release re-arms presses.
        return;
    }
    listenForPresses();
}

void MouseInput::deactivate() {
    stopListeningForPresses();
    stopListeningOnStage();
    // No end signal goes out here, so a listener with a stroke under way has to finish it itself,
    // as AbstractLineTool does in its own deactivate.
    if (_isDown) {
        _isDown = false;
        _numPoints = 0;
    }
}

void MouseInput::destroy() {
    deactivate();
    _pad.reset();
    _stage = nullptr;
    BaseInput::destroy();
}

void MouseInput::attachToExistingInput() {
    const auto pad = _pad.lock();
    if (!_isWaiting || !pad || !pad->isOnStage()) {
        return;
    }
    press(pad->stage()->pointer());
}

void MouseInput::pad_mouseDown_handler(const native::MouseEvent& event) {
    press(event.stagePoint);
}

void MouseInput::press(native::Point stagePoint) {
    const auto pad = _pad.lock();
    if (!pad || !pad->isOnStage()) {
        return;
    }
    const native::Point local = pad->globalToLocal(stagePoint);
    // The area is in the pad's coordinates; without one, no press is accepted.
    if (!_area || !_area->contains(local.x, local.y)) {
        return;
    }
    stopListeningForPresses();
    _stage = pad->stage();
    _strokeConnections +=
        _stage->onEnterFrame().connect(this, &MouseInput::stage_enterFrame_handler);
    _strokeConnections += _stage->onMouseUp().connect(this, &MouseInput::stage_mouseUp_handler);
    _strokeConnections +=
        pad->onRemovedFromStage().connect(this, &MouseInput::pad_removedFromStage_handler);
    // The state is complete before the signal goes out, because a start handler reads the point
    // through getPoint at once.
    _isDown = true;
    _point = local;
    _numPoints = 1;
    onStart().dispatch(POINTER_ID);
}

void MouseInput::stage_enterFrame_handler() {
    const auto pad = _pad.lock();
    if (!pad) {
        return;
    }
    const native::Point pointer = pad->globalToLocal(_stage->pointer());
    // With an ease of 0.25, a point at 100 and a pointer resting at 200 give 125, then 143.75.
    _point.x += (pointer.x - _point.x) * _ease;
    _point.y += (pointer.y - _point.y) * _ease;
    onUpdate().dispatch(POINTER_ID);
}

void MouseInput::stage_mouseUp_handler(const native::MouseEvent& event) {
    const auto pad = _pad.lock();
    stopListeningOnStage();
    _isDown = false;
    // Re-armed before the end signal: if an end handler deactivates the input, re-arming
    // afterwards would switch presses on again.
    listenForPresses();
    if (pad) {
        _point = pad->globalToLocal(event.stagePoint);
    }
    onEnd().dispatch(POINTER_ID, true);
    _numPoints = 0;
}

void MouseInput::pad_removedFromStage_handler() {
    stopListeningOnStage();
    _isDown = false;
    _numPoints = 0;
    listenForPresses();
}

void MouseInput::listenForPresses() {
    if (const auto pad = _pad.lock()) {
        _pressConnection = pad->onMouseDown().connect(this, &MouseInput::pad_mouseDown_handler);
        _isWaiting = true;
    }
}

void MouseInput::stopListeningForPresses() {
    _pressConnection.disconnect();
    _isWaiting = false;
}

// A stage that went first has cut these connections already, so nothing here touches it.
void MouseInput::stopListeningOnStage() {
    _strokeConnections.clear();
    _stage = nullptr;
}

} // namespace sketchwell
