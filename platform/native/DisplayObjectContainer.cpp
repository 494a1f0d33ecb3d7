/*
 * Edits to the child list run in two phases: first the list, parent pointers and stage pointers
 * are all updated, then the added and removed signals go out. Adding, removing and moving between
 * parents share detach(), which records what must be repainted and gathers the objects to report.
 * The gathered shared handles keep those objects alive while listeners run, and let listeners
 * change the tree without disturbing the loop over them.
 */
#include "platform/native/DisplayObjectContainer.h"

#include "platform/native/DisplayTree.h"
#include "platform/native/Stage.h"

#include <algorithm>

namespace native {

namespace {

using Objects = std::vector<std::shared_ptr<DisplayObject>>;

void dispatchAdded(const Objects& objects) {
    for (const auto& o : objects) {
        tree::dispatchSafely(o->onAddedToStage());
    }
}

void dispatchRemoved(const Objects& objects) {
    for (const auto& o : objects) {
        tree::dispatchSafely(o->onRemovedFromStage());
    }
}

} // namespace

// Children may have other owners and live on, so their plain pointers to this container and to the
// stage are cleared. No removed signal is sent on this path.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (const auto& child : _children) {
        child->_parent = nullptr;
        child->setStage(nullptr);
    }
}

void DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    // For an object that is already a child this means a move to the top: with A, B, C, adding A
    // again asks for index 3, which setChildIndex clamps to 2, giving B, C, A.
    addChildAt(std::move(child), numChildren());
}

void DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    // An ancestor (or the container itself) cannot become its own descendant.
    if (!child || isSelfOrAncestor(*child)) {
        return;
    }
    if (child->_parent == this) {
        setChildIndex(*child, index);
        return;
    }
    Objects removed;
    if (DisplayObjectContainer* old = child->_parent) {
        // Detaching clears the child's stage pointer, so a move between two parents on the same
        // stage reports both a removal and an addition.
        old->detach(*child, removed);
    }
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    child->invalidate();
    Objects added;
    if (_stage != nullptr) {
        // The whole subtree is gathered, since descendants reach the stage along with the child.
        tree::collectSubtree(*child, added);
        child->setStage(_stage);
    }
    // Listeners see the tree in its final state.
    dispatchRemoved(removed);
    dispatchAdded(added);
}

bool DisplayObjectContainer::isSelfOrAncestor(const DisplayObject& object) const {
    for (const DisplayObject* p = this; p != nullptr; p = p->parent()) {
        if (p == &object) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject& child) {
    // For an object that is not a child the index is -1, which removeChildAt turns into null.
    return removeChildAt(getChildIndex(child));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    // A copy of the handle, not a reference into the vector: detach erases that element, and the
    // child must survive to be returned.
    std::shared_ptr<DisplayObject> child = _children[std::size_t(index)];
    Objects removed;
    detach(*child, removed);
    dispatchRemoved(removed);
    return child;
}

void DisplayObjectContainer::removeChildren() {
    Objects removed;
    while (!_children.empty()) {
        // Taking the last child means the erase shifts no others. Signals wait until the list is
        // empty, so no listener sees a half-cleared container.
        detach(*_children.back(), removed);
    }
    dispatchRemoved(removed);
}

void DisplayObjectContainer::detach(DisplayObject& child,
                                    std::vector<std::shared_ptr<DisplayObject>>& removed) {
    const auto it = std::find_if(_children.begin(), _children.end(),
                                 [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end()) {
        return;
    }
    // The list may hold the last reference; without this copy the erase would destroy `child`
    // while it is still used below.
    const std::shared_ptr<DisplayObject> keep = *it;
    if (_stage != nullptr) {
        // This has to come before the stage pointers are cleared. The area comes from the last
        // render, so what was on screen gets repainted even if the child has moved since.
        _stage->addDamage(tree::renderedBounds(child));
        // Otherwise the old area would be counted again if the subtree came back to a stage.
        tree::forgetRenderedBounds(child);
        tree::collectSubtree(child, removed);
    }
    _children.erase(it);
    child._parent = nullptr;
    child.setStage(nullptr);
    // Leaves the object marked as changed, ready for the next place it is added.
    child.invalidate();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    return _children[std::size_t(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < _children.size(); ++i) {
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
    // The target is the position after the move. With A, B, C, D, moving A to 2 erases it (B, C,
    // D) and inserts at 2, giving B, C, A, D. The child was found, so the list is not empty and
    // the clamp range is valid.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to) {
        return;
    }
    std::shared_ptr<DisplayObject> moved = _children[std::size_t(from)];
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + to, moved);
    moved->invalidate();
}

std::shared_ptr<DisplayObject>
DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : _children) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Climbing from the object costs its depth in the tree, not the size of this subtree; null
    // gives false.
    for (const DisplayObject* p = object; p != nullptr; p = p->parent()) {
        if (p == this) {
            return true;
        }
    }
    return false;
}

Rectangle DisplayObjectContainer::localBounds() const {
    return DisplayObject::localBounds();
}

// Calls itself through nested containers, so a whole subtree changes stage together and its stage
// pointers agree.
void DisplayObjectContainer::setStage(Stage* stage) {
    DisplayObject::setStage(stage);
    for (const auto& child : _children) {
        child->setStage(stage);
    }
}

} // namespace native
