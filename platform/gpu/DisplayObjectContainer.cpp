/*
 * Keeps an ordered list of children, the last one on top, and keeps each child's parent pointer in
 * step with it. Changes to the tree are finished before any event about them goes out, so
 * listeners see the new tree. The objects to notify are gathered first in a separate list, which
 * lets listeners change the tree during the dispatch.
 */
#include "platform/gpu/DisplayObjectContainer.h"

#include "platform/gpu/Stage.h"

#include <algorithm>
#include <utility>

namespace gpu {
namespace {

// Lists a parent before its children. The shared pointers keep the objects alive while listeners
// run.
void collectSubtree(const DisplayObjectPtr& object, std::vector<DisplayObjectPtr>& out) {
    out.push_back(object);
    if (const DisplayObjectContainer* c = object->asContainer()) {
        for (const DisplayObjectPtr& child : c->children()) {
            collectSubtree(child, out);
        }
    }
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held elsewhere outlive the container, and their parent pointers would dangle. No
    // events are sent here.
    for (const DisplayObjectPtr& child : _children) {
        child->_parent = nullptr;
    }
}

void DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    // The index is one past the last child, so a child that is already here moves to the top.
    addChildAt(std::move(child), numChildren());
}

void DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (child == nullptr || child.get() == this) {
        return;
    }
    // A container cannot go inside itself.
    if (const DisplayObjectContainer* c = child->asContainer(); c != nullptr && c->contains(this)) {
        return;
    }
    // A child that is already here is only reordered; it gets no removed or added events.
    if (child->_parent == this) {
        setChildIndex(*child, index);
        return;
    }
    if (child->_parent != nullptr) {
        // A child has one parent at a time, so it leaves the old one completely, events included.
        // The pointer held by this call keeps it alive meanwhile.
        child->_parent->removeChild(*child);
    }
    // Clamped only now, because listeners of the removal may have changed this list.
    const int at = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + at, child);
    child->_parent = this;
    // Makes the next frame draw the child at its new place even if nothing about the child itself
    // changed.
    child->_hasChangedLook = true;
    markChildListChanged();
    // Off the stage no events are sent; they follow for the whole subtree once an ancestor is
    // added to a stage.
    if (stage() == nullptr) {
        return;
    }
    std::vector<DisplayObjectPtr> added;
    collectSubtree(child, added);
    for (const DisplayObjectPtr& object : added) {
        object->onAddedToStage().dispatch();
    }
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject& child) {
    const int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    DisplayObjectPtr child = _children[size_t(index)];
    std::vector<DisplayObjectPtr> leftStage;
    detach(*child, leftStage);
    for (const DisplayObjectPtr& object : leftStage) {
        object->onRemovedFromStage().dispatch();
    }
    return child;
}

void DisplayObjectContainer::removeChildren() {
    std::vector<DisplayObjectPtr> leftStage;
    // A copy, since detaching erases from the list being walked. All children are detached before
    // the first event goes out.
    const std::vector<DisplayObjectPtr> children = _children;
    for (const DisplayObjectPtr& child : children) {
        detach(*child, leftStage);
    }
    for (const DisplayObjectPtr& object : leftStage) {
        object->onRemovedFromStage().dispatch();
    }
}

// Unlinks a child without sending events: the subtree is appended to leftStage, and the caller
// dispatches when its own work is done.
void DisplayObjectContainer::detach(DisplayObject& child,
                                    std::vector<DisplayObjectPtr>& leftStage) {
    const auto it = std::find_if(_children.begin(), _children.end(),
                                 [&](const DisplayObjectPtr& c) { return c.get() == &child; });
    if (it == _children.end()) {
        return;
    }
    // The list may hold the last reference, and the child is still used after it is erased.
    const DisplayObjectPtr held = *it;
    const bool wasOnStage = stage() != nullptr;
    // What the child showed is uncovered; it shows nothing until it is added again.
    const IntRect vacated = std::exchange(child._shownArea, IntRect{});
    _children.erase(it);
    child._parent = nullptr;
    markChildListChanged();
    // Reported through this container, because the child's own link to the root has just been cut.
    reportVacated(vacated);
    if (wasOnStage) {
        collectSubtree(held, leftStage);
    }
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    return _children[size_t(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == &child) {
            return int(i);
        }
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) {
        return;
    }
    // The child was found, so the list is not empty and the upper limit is at least 0.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to) {
        return;
    }
    DisplayObjectPtr held = _children[size_t(from)];
    // A new order changes what lies on top where siblings overlap, so the child's pixels must be
    // drawn again.
    held->_hasChangedLook = true;
    // The index is the child's final place: moving A to 2 in A, B, C, D leaves B, C, D and then
    // gives B, C, A, D.
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + to, std::move(held));
    markChildListChanged();
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    // Looks at direct children only; with equal names the lowest one wins.
    for (const DisplayObjectPtr& child : _children) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Climbs from the object, so the cost is its depth and not the size of this subtree. The
    // container contains itself, and null gives false.
    for (const DisplayObject* o = object; o != nullptr; o = o->parent()) {
        if (o == this) {
            return true;
        }
    }
    return false;
}

const std::optional<Rectangle>& DisplayObjectContainer::clipRect() const {
    // Static, so that the returned reference stays valid.
    static const std::optional<Rectangle> NONE;
    return NONE;
}

Rectangle DisplayObjectContainer::localBounds() const {
    if (_children.empty()) {
        return {};
    }
    Rectangle bounds;
    bool isFirst = true;
    for (const DisplayObjectPtr& child : _children) {
        const Rectangle b = child->transformationMatrix().transformBounds(child->localBounds());
        // The first child's bounds start the union, so the empty initial rectangle has no part in
        // it. Hidden children count too.
        bounds = isFirst ? b : bounds.unite(b);
        isFirst = false;
    }
    if (const auto& clip = clipRect()) {
        bounds = bounds.intersection(*clip);
    }
    return bounds;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    if (const auto& clip = clipRect(); clip && !clip->contains(local.x, local.y)) {
        return nullptr;
    }
    // Goes from the top child down, so the first hit is the one in front. The container never
    // returns itself: a point between its children gives null.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        const Matrix& m = (*it)->transformationMatrix();
        const double det = m.a * m.d - m.b * m.c;
        // A child scaled to zero, for example, has no inverse matrix to map the point through, so
        // it cannot be hit.
        if (det == 0 || !std::isfinite(det)) {
            continue;
        }
        // The child may be removed by nothing here: hit testing calls no listener.
        if (DisplayObject* hit = (*it)->hitTest(m.inverted().transform(local))) {
            return hit;
        }
    }
    return nullptr;
}

} // namespace gpu
