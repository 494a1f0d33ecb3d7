/*
 * Recursive walks answer questions about a subtree: how far it extends, what a point hits, and
 * what it last showed. Bounds are carried down as matrices into one target space, while hit tests
 * keep the point in stage coordinates and convert it for each object tested. Masks are placed by
 * their own path to the root, so a mask need not lie inside the object it clips. Visibility and
 * mask status are checked on the way down, which drops a hidden branch whole.
 */
#include "platform/native/DisplayTree.h"

#include "platform/native/DisplayObjectContainer.h"

namespace native::tree {

const DisplayObjectContainer* asContainer(const DisplayObject& object) {
    return dynamic_cast<const DisplayObjectContainer*>(&object);
}

namespace {

// `toSpace` grows by one child matrix per level, while `stageToSpace` is passed on unchanged
// because it serves to place masks.
Rectangle boundsWalk(const DisplayObject& object, const Matrix& toSpace, const Matrix& stageToSpace,
                     bool painted, bool honourSelf) {
    if (honourSelf && (!object.visible() || object.isMask())) {
        return {};
    }
    Rectangle r =
        toSpace.transformBounds(painted ? object.paintedBounds() : object.contentBounds());
    if (const DisplayObjectContainer* c = asContainer(object)) {
        for (const auto& child : c->children()) {
            r = r.unite(
                boundsWalk(*child, child->matrix().then(toSpace), stageToSpace, painted, true));
        }
    }
    if (honourSelf && object.mask()) {
        // Clipping comes after the children are united, since the mask covers them too. A mask
        // with empty bounds leaves nothing.
        r = r.intersection(maskBounds(*object.mask(), stageToSpace));
    }
    return r;
}

} // namespace

Rectangle subtreeBounds(const DisplayObject& root, const Matrix& rootToSpace, bool painted,
                        bool honourRoot) {
    // Undoes the root's path to the stage, then applies the requested mapping. For a root at stage
    // x 100 and an identity `rootToSpace` this shifts by -100, so a mask at stage x 120 clips from
    // 20.
    const Matrix stageToSpace = root.concatenatedMatrix().inverted().then(rootToSpace);
    return boundsWalk(root, rootToSpace, stageToSpace, painted, honourRoot);
}

Rectangle maskBounds(const DisplayObject& mask, const Matrix& stageToSpace) {
    const Matrix toSpace = mask.concatenatedMatrix().then(stageToSpace);
    // The mask's own flags must be ignored here: honouring them would return nothing, because it
    // is serving as a mask. It follows that an invisible mask still clips.
    return boundsWalk(mask, toSpace, stageToSpace, false, false);
}

namespace {

bool isInsideMask(const DisplayObject& object, Point stagePoint) {
    return !object.mask() ||
           maskBounds(*object.mask(), Matrix{}).contains(stagePoint.x, stagePoint.y);
}

} // namespace

bool hitsGeometry(const DisplayObject& object, Point stagePoint, bool honourRoot) {
    if (honourRoot && (!object.visible() || object.isMask())) {
        return false;
    }
    // Applies even when `honourRoot` is false, which skips only the visibility and mask-status
    // test.
    if (!isInsideMask(object, stagePoint)) {
        return false;
    }
    if (object.hitTestContent(object.globalToLocal(stagePoint))) {
        return true;
    }
    if (const DisplayObjectContainer* c = asContainer(object)) {
        for (const auto& child : c->children()) {
            if (hitsGeometry(*child, stagePoint)) {
                return true;
            }
        }
    }
    return false;
}

// Children are tried from the last, which is drawn on top, to the first. One that declines the
// press lets the search go on to the siblings beneath it, and the object itself is considered
// last.
DisplayObject* findTarget(const DisplayObject& object, Point stagePoint) {
    if (!object.visible() || object.isMask() || !isInsideMask(object, stagePoint)) {
        return nullptr;
    }
    const DisplayObjectContainer* c = asContainer(object);
    if (c && c->mouseChildren()) {
        const auto& children = c->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (DisplayObject* t = findTarget(**it, stagePoint)) {
                return t;
            }
        }
    }
    // hitsGeometry does not look at the mouse switches. A button container with a label that has
    // input disabled is therefore still pressed through the label's area.
    if (!object.mouseEnabled() || !hitsGeometry(object, stagePoint)) {
        return nullptr;
    }
    return const_cast<DisplayObject*>(&object);
}

void collectSubtree(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    // lock() gives null for an object that no shared_ptr owns; its children are still visited.
    if (auto self = object.weak_from_this().lock()) {
        out.push_back(std::move(self));
    }
    if (const DisplayObjectContainer* c = asContainer(object)) {
        for (const auto& child : c->children()) {
            collectSubtree(*child, out);
        }
    }
}

Rectangle renderedBounds(const DisplayObject& object) {
    // These bounds are already in stage coordinates, so they unite without matrices. Current
    // visibility is not consulted, as an object hidden since the last render still has its old
    // area to clear.
    Rectangle r = object.renderedStageBounds;
    if (const DisplayObjectContainer* c = asContainer(object)) {
        for (const auto& child : c->children()) {
            r = r.unite(renderedBounds(*child));
        }
    }
    return r;
}

void forgetRenderedBounds(DisplayObject& object) {
    object.renderedStageBounds = {};
    if (const DisplayObjectContainer* c = asContainer(object)) {
        for (const auto& child : c->children()) {
            forgetRenderedBounds(*child);
        }
    }
}

} // namespace native::tree
