#pragma once
// The root of the native display list. The runtime feeds it one pointer (in stage units) and
// the display frames; the stage hit-tests presses, dispatches the pointer events and keeps the
// damage that the overlay renderer redraws.
//
// Pointer rules: a press goes to the topmost visible object under the pointer that takes input
// (mouseEnabled, inside every ancestor's mouseChildren, inside its masks) and bubbles to the
// stage; a release goes to the object under the pointer, and always reaches the stage's own
// onMouseUp, wherever it happens; a click follows a release on the object that was pressed.
// Moves only update the pointer position: whoever wants the pointer reads it once a frame.

#include "platform/native/DisplayObjectContainer.h"

#include <vector>

namespace native {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);
    ~Stage() override;

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    void setSize(int width, int height);

    // Pointer input from the runtime, in stage units.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    Point pointer() const { return _pointer; }
    bool isPointerDown() const { return _isPointerDown; }

    // One display frame: dispatches onEnterFrame.
    void enterFrame();
    signals::Signal<>& onEnterFrame() { return _onEnterFrame; }

    // The application's activation and deactivation, which the runtime passes on to the stage.
    signals::Signal<>& onActivate() { return _onActivate; }
    signals::Signal<>& onDeactivate() { return _onDeactivate; }

    // The topmost object under a stage point that takes input, or null.
    DisplayObject* hitTarget(double x, double y) const;

    // Damage, in stage units, that the renderer has not redrawn yet.
    void addDamage(const Rectangle& stageRect);
    std::vector<Rectangle> takeDamage();

private:
    using Path = std::vector<std::shared_ptr<DisplayObject>>;
    // The target and its ancestors below the stage, held for the whole dispatch so listeners
    // may change the tree.
    Path bubblingPath(DisplayObject* target) const;
    void dispatchAlong(const Path& path, DisplayObject* target,
                       signals::Signal<const MouseEvent&>& (DisplayObject::*signal)());

    int _width;
    int _height;
    Point _pointer;
    bool _isPointerDown = false;
    std::weak_ptr<DisplayObject> _pressed;
    bool _isStagePressed = false; // the last press hit no object
    std::vector<Rectangle> _damage;
    signals::Signal<> _onEnterFrame;
    signals::Signal<> _onActivate;
    signals::Signal<> _onDeactivate;
};

} // namespace native
