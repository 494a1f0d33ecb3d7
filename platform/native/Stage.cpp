/*
 * Routes pointer events from the object hit up to the stage, and queues damage until the renderer
 * takes it. A press records what it hit; the next release compares its own hit with that to decide
 * on a click, then forgets it, so a release without a press never clicks.
 */
#include "platform/native/Stage.h"

#include "platform/native/DisplayTree.h"

namespace native {

Stage::Stage(int width, int height) : _width(width), _height(height) {
    _stage = this;
}

Stage::~Stage() = default;

void Stage::setSize(int width, int height) {
    _width = width;
    _height = height;
}

Stage::Path Stage::bubblingPath(DisplayObject* target) const {
    Path path;
    for (DisplayObject* o = target; o != nullptr && o != this; o = o->parent()) {
        // An object that no shared_ptr owns gives null here and is left out of the path.
        if (auto held = o->weak_from_this().lock()) {
            path.push_back(std::move(held));
        }
    }
    return path;
}

void Stage::dispatchAlong(const Path& path, DisplayObject* target,
                          signals::Signal<const MouseEvent&>& (DisplayObject::*signal)()) {
    MouseEvent event{_pointer, target, nullptr};
    for (const auto& o : path) {
        event.currentTarget = o.get();
        tree::dispatchSafely((o.get()->*signal)(), event);
    }
    // The stage is not in the path, so it is notified separately, last, even when the path is
    // empty.
    event.currentTarget = this;
    tree::dispatchSafely((this->*signal)(), event);
}

void Stage::pointerDown(double x, double y) {
    _pointer = {x, y};
    _isPointerDown = true;
    DisplayObject* target = hitTarget(x, y);
    const Path path = bubblingPath(target);
    // Held weakly: if the object is destroyed before the release, lock gives null and there is no
    // click.
    _pressed =
        path.empty() ? std::weak_ptr<DisplayObject>{} : std::weak_ptr<DisplayObject>(path.front());
    _isStagePressed = target == nullptr;
    dispatchAlong(path, target, &DisplayObject::onMouseDown);
}

void Stage::pointerMove(double x, double y) {
    _pointer = {x, y};
}

void Stage::pointerUp(double x, double y) {
    _pointer = {x, y};
    _isPointerDown = false;
    DisplayObject* target = hitTarget(x, y);
    const Path path = bubblingPath(target);
    const std::shared_ptr<DisplayObject> pressed = _pressed.lock();
    // Pressing A and releasing on B is no click; pressing and releasing on empty stage clicks the
    // stage alone.
    const bool isClick = target == nullptr ? _isStagePressed : (pressed && pressed.get() == target);
    _pressed.reset();
    _isStagePressed = false;
    dispatchAlong(path, target, &DisplayObject::onMouseUp);
    // Uses the path taken before onMouseUp ran, so a listener that removes the target does not
    // stop the click.
    if (isClick) {
        dispatchAlong(path, target, &DisplayObject::onClick);
    }
}

void Stage::enterFrame() {
    tree::dispatchSafely(_onEnterFrame);
}

DisplayObject* Stage::hitTarget(double x, double y) const {
    DisplayObject* t = tree::findTarget(*this, {x, y});
    return t == this ? nullptr : t;
}

void Stage::addDamage(const Rectangle& stageRect) {
    if (!stageRect.isEmpty()) {
        _damage.push_back(stageRect);
    }
}

std::vector<Rectangle> Stage::takeDamage() {
    return std::exchange(_damage, {});
}

} // namespace native
