/*
 * Keeps an object's transform, look and place in the tree, and spreads the news of changes. A
 * setter that really changes something flags the object, marks the caches of its ancestors stale
 * and notifies the root. The matrix is rebuilt only when next asked for, so several setters in a
 * row cost one rebuild. Conversions between objects go up to the root and back down through an
 * inverse.
 */
#include "platform/gpu/DisplayObject.h"

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/RenderCache.h"
#include "platform/gpu/Stage.h"

#include <algorithm>
#include <cmath>

namespace gpu {

bool RenderCache::needsRender(double wantedPixelsPerUnit) const {
    // A cache may be enlarged by up to a quarter before it is made again: one rendered at 2 pixels
    // per unit serves up to 2.5. Being too fine is never a reason to render again.
    if (isStale || pixelsPerUnit <= 0 || wantedPixelsPerUnit > pixelsPerUnit * 1.25) {
        return true;
    }
    return std::any_of(dependencies.begin(), dependencies.end(), [](const Dependency& d) {
        // Textures are held weakly, so the cache does not keep them alive. One that is gone, or
        // whose generation differs from the recorded one, makes the cache out of date.
        const TexturePtr used = d.texture.lock();
        return used == nullptr || used->generation() != d.generation;
    });
}

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double v) {
    // Setting the same value again must stay free of effects, or it would spoil the caches above
    // and report a change to the root.
    if (_x != v) {
        _x = v;
        _isMatrixDirty = true;
        markTransformChanged();
    }
}

void DisplayObject::setY(double v) {
    if (_y != v) {
        _y = v;
        _isMatrixDirty = true;
        markTransformChanged();
    }
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivotX(double v) {
    if (_pivotX != v) {
        _pivotX = v;
        _isMatrixDirty = true;
        markTransformChanged();
    }
}

void DisplayObject::setPivotY(double v) {
    if (_pivotY != v) {
        _pivotY = v;
        _isMatrixDirty = true;
        markTransformChanged();
    }
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::setScaleX(double v) {
    if (_scaleX != v) {
        _scaleX = v;
        _isMatrixDirty = true;
        markTransformChanged();
    }
}

void DisplayObject::setScaleY(double v) {
    if (_scaleY != v) {
        _scaleY = v;
        _isMatrixDirty = true;
        markTransformChanged();
    }
}

void DisplayObject::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}

void DisplayObject::setRotation(double degrees) {
    if (_rotation != degrees) {
        _rotation = degrees;
        _isMatrixDirty = true;
        markTransformChanged();
    }
}

void DisplayObject::setAlpha(double v) {
    // NaN would pass through the clamp and then differ from itself at every call, so values that
    // are not finite become 1.
    const double clamped = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 1.0;
    if (_alpha != clamped) {
        _alpha = clamped;
        markTransformChanged();
    }
}

void DisplayObject::setVisible(bool v) {
    if (_visible != v) {
        _visible = v;
        markTransformChanged();
    }
}

double DisplayObject::width() const {
    return getBounds(_parent).width;
}
double DisplayObject::height() const {
    return getBounds(_parent).height;
}

void DisplayObject::setWidth(double v) {
    const double local = localBounds().width;
    // Without a size there is nothing to scale, and the division would give no usable result; the
    // call is then ignored.
    if (local > 0 && std::isfinite(v)) {
        // The scale is worked out from the unscaled local width, and rotation is not taken into
        // account. A mirrored object 50 wide with scale -1, set to 100, gets scale -2.
        setScaleX(std::copysign(v / local, _scaleX));
    }
}

void DisplayObject::setHeight(double v) {
    const double local = localBounds().height;
    if (local > 0 && std::isfinite(v)) {
        setScaleY(std::copysign(v / local, _scaleY));
    }
}

void DisplayObject::setFilter(std::optional<ColorMatrix> filter) {
    if (_filter == filter) {
        return;
    }
    _filter = std::move(filter);
    _hasChangedLook = true;
    // Asked after the new filter is stored. A subclass may still need a cache without a filter, in
    // which case the cache is kept and only marked stale.
    if (!isCached()) {
        dropCache();
    } else if (_cache != nullptr) {
        _cache->isStale = true;
    }
    markAncestorCachesStale();
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* object = this;
    while (object->_parent != nullptr) {
        object = object->_parent;
    }
    return *object;
}

Stage* DisplayObject::stage() const {
    // Gives null when the topmost ancestor is not a stage.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(&root()));
}

void DisplayObject::removeFromParent() {
    if (_parent != nullptr) {
        _parent->removeChild(*this);
    }
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (_isMatrixDirty) {
        // The order matters: the pivot goes to the origin first, so that scaling and turning
        // happen about it, and the position is added last. With pivot (10, 0), scale 2, no
        // rotation and position (100, 50), the point (10, 0) lands on (100, 50) and (15, 0) on
        // (110, 50).
        _matrix = Matrix::translation(-_pivotX, -_pivotY)
                      .then(Matrix::scaling(_scaleX, _scaleY))
                      .then(Matrix::rotation(_rotation))
                      .then(Matrix::translation(_x, _y));
        _isMatrixDirty = false;
    }
    return _matrix;
}

Matrix DisplayObject::matrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) {
        return {};
    }
    Matrix toRoot;
    // The loop stops before the root, whose own transform is left out: the result is in the root's
    // coordinates.
    for (const DisplayObject* o = this; o->_parent != nullptr; o = o->_parent) {
        toRoot = toRoot.then(o->transformationMatrix());
    }
    if (targetSpace == nullptr) {
        return toRoot;
    }
    Matrix targetToRoot;
    for (const DisplayObject* o = targetSpace; o->_parent != nullptr; o = o->_parent) {
        targetToRoot = targetToRoot.then(o->transformationMatrix());
    }
    // Up to the root, then down into the target. This has a meaning only if both objects share a
    // root.
    return toRoot.then(targetToRoot.inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    const Rectangle local = localBounds();
    if (targetSpace == this) {
        return local;
    }
    const Matrix m = matrixTo(targetSpace);
    // Bounds without any size are mapped as a point, so an empty object still reports where it is.
    if (local.width <= 0 && local.height <= 0) {
        const Point p = m.transform({local.x, local.y});
        return {p.x, p.y, 0, 0};
    }
    return m.transformBounds(local);
}

Point DisplayObject::localToGlobal(Point p) const {
    return matrixTo(nullptr).transform(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return matrixTo(nullptr).inverted().transform(p);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!_visible || !_touchable) {
        return nullptr;
    }
    return localBounds().contains(local.x, local.y) ? this : nullptr;
}

void DisplayObject::paintContent(Painter&, const Matrix&, double) const {}

RenderCache& DisplayObject::cache() const {
    if (_cache == nullptr) {
        _cache = std::make_unique<RenderCache>();
    }
    return *_cache;
}

void DisplayObject::dropCache() const {
    _cache.reset();
}

void DisplayObject::markAncestorCachesStale() {
    // Starts as the object itself, so an object without a parent is its own root and is still
    // notified. Its own cache is not touched here; callers whose change affects that one mark it
    // themselves.
    DisplayObject* top = this;
    for (DisplayObject* o = _parent; o != nullptr; o = o->_parent) {
        if (o->_cache != nullptr) {
            o->_cache->isStale = true;
        }
        top = o;
    }
    top->noteTreeChanged();
}

void DisplayObject::reportVacated(const IntRect& area) {
    if (area.isEmpty()) {
        return;
    }
    // The area is in window pixels already, so it needs no conversion on the way up.
    DisplayObject* top = this;
    while (top->_parent != nullptr) {
        top = top->_parent;
    }
    top->noteAreaVacated(area);
}

void DisplayObject::markTransformChanged() {
    _hasChangedLook = true;
    markAncestorCachesStale();
}

void DisplayObject::markContentChanged() {
    _hasChangedLook = true;
    markChildListChanged();
}

void DisplayObject::markChildListChanged() {
    // The object's own cache holds its children too, and the walk below begins only at the parent.
    if (_cache != nullptr) {
        _cache->isStale = true;
    }
    markAncestorCachesStale();
}

} // namespace gpu
