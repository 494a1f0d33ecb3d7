/*
 * Turns pointer input into touch events that bubble through the tree, and records what the next
 * frame must redraw. A press hit-tests the children and keeps the object found by weak handle;
 * later moves and the release go to that handle without another hit test. Size, colour and vacated
 * areas set flags that accumulate until `markDrawn`.
 */
#include "platform/gpu/Stage.h"

#include <algorithm>

namespace gpu {

std::string_view toString(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Ended:
        return "ended";
    }
    return "";
}

Point TouchEvent::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(stagePoint);
}

bool TouchEvent::interactsWith(const DisplayObject& object) const {
    for (const DisplayObject* o = target; o != nullptr; o = o->parent()) {
        if (o == &object) {
            return true;
        }
    }
    return false;
}

Stage::Stage(int width, int height) : _width(std::max(1, width)), _height(std::max(1, height)) {}

// Unlike `setColor`, this does not compare with the old value: setting the same size still asks
// for a whole redraw.
void Stage::setSize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    _hasChanged = true;
    _needsWholeRedraw = true;
}

void Stage::setColor(uint32_t rgb) {
    // The top byte is ignored, so 0xFF336699 and 0x336699 count as the same colour.
    if (_color == (rgb & 0xFFFFFF)) {
        return;
    }
    _color = rgb & 0xFFFFFF;
    _hasChanged = true;
    _needsWholeRedraw = true;
}

// Forgets the vacated areas too, so the frame's drawing must have read them before this call.
void Stage::markDrawn() {
    _hasChanged = false;
    _needsWholeRedraw = false;
    _vacated.clear();
}

void Stage::noteAreaVacated(const IntRect& area) {
    _vacated.add(area);
    _hasChanged = true;
}

DisplayObject* Stage::hitTestStage(Point stagePoint) {
    if (!touchable() || !visible()) {
        return nullptr;
    }
    // Children are hit in stage coordinates whatever the stage's own transform.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        const Matrix& m = (*it)->transformationMatrix();
        const double det = m.a * m.d - m.b * m.c;
        // A child scaled to zero width has a determinant of 0 and no inverse to map the point
        // with, so it is passed over.
        if (det == 0 || !std::isfinite(det)) {
            continue;
        }
        if (DisplayObject* hit = (*it)->hitTest(m.inverted().transform(stagePoint))) {
            return hit;
        }
    }
    return nullptr;
}

bool Stage::pointerDown(Point stagePoint) {
    // A press without a release (a lost event) ends the touch that was going on.
    if (hasTouch()) {
        dispatchTouch(TouchPhase::Ended, stagePoint);
    }
    DisplayObject* hit = hitTestStage(stagePoint);
    if (hit == nullptr) {
        // The touch ended above may have left its target here; without the reset, later moves
        // would reach that old object.
        _touchTarget.reset();
        return false;
    }
    // Held weakly, so an object destroyed during its touch simply ends it: `hasTouch` turns false
    // and no further event goes out.
    _touchTarget = hit->weak_from_this();
    dispatchTouch(TouchPhase::Began, stagePoint);
    return true;
}

void Stage::pointerMove(Point stagePoint) {
    if (hasTouch()) {
        dispatchTouch(TouchPhase::Moved, stagePoint);
    }
}

void Stage::pointerUp(Point stagePoint) {
    if (hasTouch()) {
        // The dispatch reads `_touchTarget`, so the reset has to come after it.
        dispatchTouch(TouchPhase::Ended, stagePoint);
        _touchTarget.reset();
    }
}

void Stage::dispatchTouch(TouchPhase phase, Point stagePoint) {
    const DisplayObjectPtr target = _touchTarget.lock();
    if (target == nullptr) {
        return;
    }
    // The whole path is held for the dispatch, so listeners may change the tree.
    // The stage itself may be owned without a shared pointer; it outlives the dispatch anyway.
    std::vector<std::pair<DisplayObject*, DisplayObjectPtr>> path;
    for (DisplayObject* o = target.get(); o != nullptr; o = o->parent()) {
        path.emplace_back(o, o->weak_from_this().lock());
    }
    TouchEvent event{phase, stagePoint, target.get(), nullptr};
    for (const auto& [object, held] : path) {
        // An ancestor without a shared owner could not be kept alive during the dispatch, so it is
        // skipped, except for the stage itself.
        if (held == nullptr && object != this) {
            continue;
        }
        event.currentTarget = object;
        object->onTouch().dispatch(event);
    }
}

} // namespace gpu
