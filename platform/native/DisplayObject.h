#pragma once
// The base of everything on the native display list: transform, alpha, visibility, colour
// transform, mask, input switches, coordinates, the added-to-stage report and pointer events.
//
// Display objects are shared: a parent holds its children by std::shared_ptr and each child
// keeps a plain back-pointer to its parent, which the tree keeps valid. The renderer
// (OverlayRenderer, BitmapData::draw) walks the tree and asks each object for its own content
// (`renderContent`, `contentBounds`, `hitTestContent`); containers add their children.
//
// Every change that alters what an object shows calls `invalidate`, which tells the stage's
// damage tracking; objects off the stage keep the flag until they are added.

#include "platform/native/ColorTransform.h"
#include "platform/native/Geometry.h"
#include "platform/native/MouseEvent.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <memory>
#include <string>

typedef struct _cairo cairo_t;

namespace native {

class DisplayObjectContainer;
class Stage;

// What an object draws with: the Cairo context in the object's own coordinates, and the colour
// transform composed down the tree (alpha included) that its content must be drawn through.
struct RenderContext {
    cairo_t* cr = nullptr;
    ColorTransform colorTransform;
    bool smoothing = true; // false: scaled bitmaps are drawn nearest-neighbour
};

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
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v), setScaleY(v); }
    double rotation() const { return _rotation; } // degrees, clockwise
    void setRotation(double degrees);
    // The opacity its users set. Virtual for an object whose opacity is that of one of its parts
    // (a painting layer's bitmap); the painter draws the subtree with groupAlpha().
    virtual double alpha() const { return _alpha; }
    virtual void setAlpha(double v);
    double groupAlpha() const { return _alpha; }
    bool visible() const { return _visible; }
    // Virtual for objects that act on being shown or hidden (a hidden canvas takes no strokes).
    virtual void setVisible(bool v);
    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& ct);

    // The object's own transform, and the one from its coordinates to the stage's (to its
    // root's when it is not on a stage).
    Matrix matrix() const;
    Matrix concatenatedMatrix() const;

    // A mask clips both drawing and hit testing to the mask's shape (its bounds, in this
    // system: masks are rectangles). The mask is usually a child of the object or of its parent;
    // it does not draw itself while it serves as a mask.
    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return _maskedObject != nullptr; }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    DisplayObjectContainer* parent() const { return _parent; }
    Stage* stage() const { return _stage; }
    bool isOnStage() const { return _stage != nullptr; }
    // Takes the object out of its parent, if any.
    void removeFromParent();

    // Whether the object itself takes pointer input (containers also have `mouseChildren`).
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool v) { _mouseEnabled = v; }

    // A rendering hint only: it never changes what shows.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool v) { _cacheAsBitmap = v; }

    // Bounds of the object and its subtree, in the coordinates of `targetSpace` (the stage's
    // when null). `localBounds` is the same in the object's own coordinates.
    Rectangle getBounds(const DisplayObject* targetSpace = nullptr) const;
    virtual Rectangle localBounds() const;

    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // The stage pointer in this object's coordinates.
    double mouseX() const;
    double mouseY() const;

    // Whether a stage point hits the object's geometry (or only its bounds when `shapeFlag` is
    // false), through visibility and masks; alpha does not matter.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = true) const;

    signals::Signal<>& onAddedToStage() { return _onAddedToStage; }
    signals::Signal<>& onRemovedFromStage() { return _onRemovedFromStage; }
    signals::Signal<const MouseEvent&>& onMouseDown() { return _onMouseDown; }
    signals::Signal<const MouseEvent&>& onMouseUp() { return _onMouseUp; }
    signals::Signal<const MouseEvent&>& onClick() { return _onClick; }

    // ---- for the renderer and subclasses ----

    // Draws the object's own content (not its children) in its own coordinates.
    virtual void renderContent(const RenderContext&) const {}
    // The bounds of the object's own content (not its children), in its own coordinates.
    virtual Rectangle contentBounds() const { return {}; }
    // Where the object's own content may paint at all, inside `contentBounds` (a bitmap view:
    // its bitmap's content bounds). The renderer culls and bounds its work with it.
    virtual Rectangle paintedBounds() const { return contentBounds(); }
    // Whether a point in the object's own coordinates hits its own content.
    virtual bool hitTestContent(Point) const { return false; }
    // Where the object's own content changed since the renderer last looked, in its own
    // coordinates; the renderer clears it. A transform or visibility change damages the whole
    // subtree instead (see `invalidate`).
    Rectangle takeContentDamage();

    // The renderer's memory of where the object's content showed on the stage last time.
    Rectangle renderedStageBounds;
    bool isTransformDirty() const { return _transformDirty; }
    void clearTransformDirty() { _transformDirty = false; }

protected:
    // Something that changes how the whole object and its subtree show (transform, alpha,
    // visibility, colour transform, mask, being added).
    void invalidate();
    // Own content changed inside `localRect` (own coordinates); an empty rectangle means all.
    void invalidateContent(const Rectangle& localRect = {});

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    virtual void setStage(Stage* stage);

    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    bool _cacheAsBitmap = false;
    bool _transformDirty = true;
    Rectangle _contentDamage;
    ColorTransform _colorTransform;
    std::shared_ptr<DisplayObject> _mask;
    DisplayObject* _maskedObject = nullptr;
    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    Stage* _stage = nullptr;
    signals::Signal<> _onAddedToStage;
    signals::Signal<> _onRemovedFromStage;
    signals::Signal<const MouseEvent&> _onMouseDown;
    signals::Signal<const MouseEvent&> _onMouseUp;
    signals::Signal<const MouseEvent&> _onClick;
};

} // namespace native
