#pragma once
// The base of everything on the GPU display tree: transform (position, pivot, scale, which may
// be negative to mirror, rotation), alpha, visibility, touchability, bounds, coordinates, an
// optional colour-matrix filter and touch events.
//
// Display objects are shared: a parent holds its children by std::shared_ptr and each child
// keeps a plain back-pointer to its parent, which the tree keeps valid. The Painter walks the
// tree every frame; an object draws its own content in `paintContent`, containers add their
// children.
//
// Some objects draw from a cache (a filtered object, a flattened sprite). Every change that
// alters what a cache holds walks up the parent chain and marks the caches there stale:
// `markContentChanged` for changes of an object's own pixels (and of a container's child
// list), `markTransformChanged` for changes that only move, hide or fade the object, which
// leave its own cache valid. The same walk ends at the root, which hears of every change (a
// stage then knows that its next frame must be drawn).
//
// For drawing only what changed, every object also keeps the window pixels its subtree covered
// in the last frame drawn (`shownArea`) and whether its look changed since (`hasChangedLook`):
// ChangedArea reads both before a frame and turns them into the frame's changed area. An object
// leaving the tree hands its last area to the root, which redraws it.

#include "platform/gpu/ColorMatrix.h"
#include "platform/gpu/Geometry.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <optional>
#include <string>

namespace gpu {

class DisplayObjectContainer;
class Painter;
class Stage;
struct RenderCache;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    // The point of the object's own coordinates that lies at (x, y) and about which it scales
    // and turns.
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    void setPivotX(double v);
    void setPivotY(double v);
    void setPivot(double x, double y);
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    double rotation() const { return _rotation; } // degrees, clockwise
    void setRotation(double degrees);
    double alpha() const { return _alpha; }
    void setAlpha(double v); // clamped to 0..1
    bool visible() const { return _visible; }
    void setVisible(bool v);
    // An untouchable object takes no touches, and neither does anything inside it.
    bool touchable() const { return _touchable; }
    void setTouchable(bool v) { _touchable = v; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // The size of the bounds in the parent's coordinates; setting one scales the object (the
    // sign of the scale is kept, so a mirrored object stays mirrored).
    double width() const;
    double height() const;
    void setWidth(double v);
    void setHeight(double v);

    // A filter draws the object and its subtree through the colour matrix; none by default.
    const std::optional<ColorMatrix>& filter() const { return _filter; }
    void setFilter(std::optional<ColorMatrix> filter);

    DisplayObjectContainer* parent() const { return _parent; }
    // The topmost ancestor (the object itself without a parent), and the stage it is on, if any.
    const DisplayObject& root() const;
    Stage* stage() const;
    void removeFromParent();

    // The object's own transform, and the one from its coordinates to `targetSpace`'s (to its
    // root's when null).
    const Matrix& transformationMatrix() const;
    Matrix matrixTo(const DisplayObject* targetSpace) const;
    // The object's bounds, subtree included, in `targetSpace`'s coordinates (its root's when null).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The same in the object's own coordinates.
    virtual Rectangle localBounds() const = 0;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // The topmost visible, touchable object at a point of this object's coordinates, or null.
    // Alpha does not matter: an object at alpha 0 still takes touches.
    virtual DisplayObject* hitTest(Point local);

    signals::Signal<const TouchEvent&>& onTouch() { return _onTouch; }
    signals::Signal<>& onAddedToStage() { return _onAddedToStage; }
    signals::Signal<>& onRemovedFromStage() { return _onRemovedFromStage; }

    // ---- for the painter and subclasses ----

    // Draws the object's own content (not its children) with `toTarget` from its coordinates to
    // the render target's pixels, at `alpha` (the alpha of the whole path down to it).
    virtual void paintContent(Painter&, const Matrix& toTarget, double alpha) const;
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    // Whether the object draws from a cache, and that cache (made on first use).
    virtual bool isCached() const { return _filter.has_value(); }
    RenderCache& cache() const;
    const RenderCache* cacheOrNull() const { return _cache.get(); }
    void dropCache() const;

    // The window pixels the subtree covered in the last frame drawn (empty: nothing shown).
    const IntRect& shownArea() const { return _shownArea; }
    void setShownArea(const IntRect& area) const { _shownArea = area; }
    // Whether the object moved, faded, showed, hid or changed its pixels since the last frame
    // drawn; cleared once that frame's changed area holds it.
    bool hasChangedLook() const { return _hasChangedLook; }
    void clearChangedLook() const { _hasChangedLook = false; }

protected:
    void markTransformChanged();
    void markContentChanged();
    // Called on the root of the tree at every change anywhere in it.
    virtual void noteTreeChanged() {}
    // Called on the root when an object that showed `area` (window pixels) left the tree.
    virtual void noteAreaVacated(const IntRect& /*area*/) {}
    // A change of the child list: the caches up the chain go stale, the object's own look stays.
    void markChildListChanged();

private:
    friend class DisplayObjectContainer;
    void markAncestorCachesStale();
    void reportVacated(const IntRect& area);

    double _x = 0, _y = 0, _pivotX = 0, _pivotY = 0, _scaleX = 1, _scaleY = 1, _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    std::string _name;
    std::optional<ColorMatrix> _filter;
    DisplayObjectContainer* _parent = nullptr;
    mutable Matrix _matrix;
    mutable bool _isMatrixDirty = true;
    mutable std::unique_ptr<RenderCache> _cache;
    mutable IntRect _shownArea;
    mutable bool _hasChangedLook = true;
    signals::Signal<const TouchEvent&> _onTouch;
    signals::Signal<> _onAddedToStage;
    signals::Signal<> _onRemovedFromStage;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace gpu
