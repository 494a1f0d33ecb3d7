#pragma once
// The root of the GPU display tree: its size in stage units, the colour it is cleared with, and
// the pointer's touches. Skyframe draws it into the viewport each frame and feeds it the
// pointer, in stage units, whenever the native layer above did not take the press.
//
// Touch rules: a press begins a touch on the topmost visible, touchable object under it; the
// moves and the release of that touch go to the same object, wherever the pointer is then; each
// event bubbles from the target up to the stage. An untouchable stage takes no new touches (a
// touch already begun still moves and ends, so a pressed view never sticks).
//
// The stage hears of every change in its tree (and of its own size and colour), so Skyframe
// draws only frames in which something changed: `hasChanged` until `markDrawn`. It also keeps
// the window areas that objects leaving the tree showed, and whether a change of its own size or
// colour means the whole window must be drawn again.

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/native/DirtyRegion.h"

namespace gpu {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // Sizes below 1 count as 1.
    void setSize(int width, int height);

    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb);

    // Whether anything that shows changed since the last `markDrawn` (true at first).
    bool hasChanged() const { return _hasChanged; }
    // Whether the stage's own size or colour changed since the last `markDrawn`.
    bool needsWholeRedraw() const { return _needsWholeRedraw; }
    // The window pixels that objects which left the tree since the last `markDrawn` showed.
    const native::DirtyRegion& vacatedArea() const { return _vacated; }
    void markDrawn();

    // The topmost visible, touchable object at a stage point, or null; always null while the
    // stage is untouchable.
    DisplayObject* hitTestStage(Point stagePoint);

    // Pointer input, in stage units. `pointerDown` returns whether an object took the touch.
    bool pointerDown(Point stagePoint);
    void pointerMove(Point stagePoint);
    void pointerUp(Point stagePoint);
    bool hasTouch() const { return !_touchTarget.expired(); }

    // Once a frame, after the clock moved and before drawing.
    void enterFrame() { _onEnterFrame.dispatch(); }
    signals::Signal<>& onEnterFrame() { return _onEnterFrame; }
    // The stage's graphics context is ready: first at start, then after every restore.
    signals::Signal<>& onContextCreated() { return _onContextCreated; }

    // The stage has no size of its own beyond its children; hit testing ignores its transform.
    Rectangle localBounds() const override { return {0, 0, double(_width), double(_height)}; }

protected:
    void noteTreeChanged() override { _hasChanged = true; }
    void noteAreaVacated(const IntRect& area) override;

private:
    void dispatchTouch(TouchPhase phase, Point stagePoint);

    int _width;
    int _height;
    uint32_t _color = 0xFFFFFF;
    bool _hasChanged = true;
    bool _needsWholeRedraw = true;
    native::DirtyRegion _vacated;
    std::weak_ptr<DisplayObject> _touchTarget;
    signals::Signal<> _onEnterFrame;
    signals::Signal<> _onContextCreated;
};

} // namespace gpu
