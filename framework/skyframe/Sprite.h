#pragma once
// The base of the app's native views: a native sprite whose position, size and scale are given
// in GPU stage units and read back as they were set.
//
// Each axis has a factor, stage units to the units of the native container the sprite sits in:
// a setter stores the value times the factor, a getter returns the stored value divided by it.
// A Sprite hands its factors and its stage size to every Sprite child it adds, and the child
// keeps the values it reads. The native overlay sets the factors at the top; the app's own views
// sit where the factor is 1, and there a Sprite is a plain native sprite.
//
// The conversion lives in these accessors, which hide the native ones without overriding them:
// code that holds the object as a native::DisplayObject (the renderer, hit testing) sees the
// stored native values, which is what it draws with.

#include "platform/native/Sprite.h"

#include <memory>

namespace framework {

class NativeOverlay;

class Sprite : public native::Sprite {
public:
    Sprite() = default;

    double x() const;
    double y() const;
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double scaleX() const;
    double scaleY() const;
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    // The extent of the sprite and its children in its parent's coordinates. Setting it scales
    // the sprite; a sprite with nothing to show, or a value that is not finite, is left alone.
    double width() const;
    double height() const;
    void setWidth(double v);
    void setHeight(double v);

    // The GPU stage size, handed down from the overlay; 0 until the sprite is added under it.
    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }

    // As for any native container; a Sprite child first takes this sprite's factors and stage
    // size and keeps the position and scale it reads.
    void addChild(std::shared_ptr<native::DisplayObject> child);
    void addChildAt(std::shared_ptr<native::DisplayObject> child, int index);

private:
    friend class NativeOverlay;

    // Takes the parent's factors and stage size, keeping x, y, scaleX and scaleY as read. The
    // values are read before the factors change, so adding the same child again, or under
    // another parent, never converts them twice.
    void adoptUnitsOf(const Sprite& parent);
    // Whether the native container would take `child` (it refuses itself and its ancestors).
    bool canAdopt(const native::DisplayObject& child) const;
    double nativeWidth() const;
    double nativeHeight() const;

    double _scaleFactorX = 1;
    double _scaleFactorY = 1;
    double _stageWidth = 0;
    double _stageHeight = 0;
};

} // namespace framework
