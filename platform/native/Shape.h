#pragma once
// A display object that shows vector graphics and has no children.

#include "platform/native/DisplayObject.h"
#include "platform/native/Graphics.h"

namespace native {

class Shape : public DisplayObject {
public:
    Shape();
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    void renderContent(const RenderContext& ctx) const override;
    Rectangle contentBounds() const override;
    bool hitTestContent(Point p) const override;

private:
    Graphics _graphics;
};

} // namespace native
