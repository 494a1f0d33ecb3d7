#pragma once
// A container that also shows vector graphics, beneath its children.

#include "platform/native/DisplayObjectContainer.h"
#include "platform/native/Graphics.h"

namespace native {

class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    // Cursor hints of a pointer device; they change nothing else.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool v) { _buttonMode = v; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool v) { _useHandCursor = v; }
    bool tabEnabled() const { return _tabEnabled; }
    void setTabEnabled(bool v) { _tabEnabled = v; }

    void renderContent(const RenderContext& ctx) const override;
    Rectangle contentBounds() const override;
    bool hitTestContent(Point p) const override;

private:
    Graphics _graphics;
    bool _buttonMode = false;
    bool _useHandCursor = true;
    bool _tabEnabled = true;
};

} // namespace native
