#pragma once
// A display object with children, drawn in order (index 0 at the bottom). Children are held by
// std::shared_ptr: removing a child detaches it without destroying it, and adding a child that
// has a parent moves it. A container's bounds are the union of its children's.

#include "platform/gpu/DisplayObject.h"

#include <vector>

namespace gpu {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    void addChild(DisplayObjectPtr child);
    // `index` is clamped to 0..numChildren.
    void addChildAt(DisplayObjectPtr child, int index);
    // Returns the removed child, or null when it is not a child of this container.
    DisplayObjectPtr removeChild(const DisplayObject& child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return int(_children.size()); }
    // Null for an index out of range.
    DisplayObjectPtr getChildAt(int index) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject& child) const;
    // Moves a child to `index` (clamped); does nothing for an object that is not a child.
    void setChildIndex(const DisplayObject& child, int index);
    DisplayObjectPtr getChildByName(const std::string& name) const;
    // Whether `object` is this container or lies inside it.
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayObjectPtr>& children() const { return _children; }

    Rectangle localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    const DisplayObjectContainer* asContainer() const override { return this; }

    // For the painter: the clip of the children, in this container's coordinates, if any.
    virtual const std::optional<Rectangle>& clipRect() const;

private:
    void detach(DisplayObject& child, std::vector<DisplayObjectPtr>& leftStage);

    std::vector<DisplayObjectPtr> _children;
};

} // namespace gpu
