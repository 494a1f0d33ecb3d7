#pragma once
// A display object with children, drawn in order (index 0 at the bottom). Children are held by
// std::shared_ptr: removing a child detaches it without destroying it. Adding a child that has
// a parent moves it. A change to the child list during the tree's own traversal (a pointer
// dispatch) is safe: the dispatch works on the path it found before calling listeners.

#include "platform/native/DisplayObject.h"

#include <vector>

namespace native {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    void addChild(std::shared_ptr<DisplayObject> child);
    // `index` is clamped to 0..numChildren.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Returns the removed child, or null when it is not a child of this container.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject& child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return int(_children.size()); }
    // Null for an index out of range.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, int index);
    // The first child with that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    // Whether `object` is this container or one of its descendants.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    // Whether the children take pointer input.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool v) { _mouseChildren = v; }

    Rectangle localBounds() const override;

private:
    void setStage(Stage* stage) override;
    // Takes `child` out of the list; when on the stage, records its damage and appends its
    // subtree to `removed` for the report that follows once the tree is consistent.
    void detach(DisplayObject& child, std::vector<std::shared_ptr<DisplayObject>>& removed);
    bool isSelfOrAncestor(const DisplayObject& object) const;

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
};

} // namespace native
