/*
 * Setters store a value and, when it differs, raise a dirty flag for a later render; nothing is
 * drawn here. Coordinate queries compose matrices up the chain of parents on each call, without a
 * cache, so they follow a change at once. Bounds and hit tests leave masks and the subtree to the
 * walks in `tree`. An object owns its mask while the mask points back with a plain pointer, and
 * setMask and the destructor keep the two in step.
 */
#include "platform/native/DisplayObject.h"

#include "platform/native/DisplayObjectContainer.h"
#include "platform/native/DisplayTree.h"
#include "platform/native/Stage.h"

#include <cmath>
#include <numbers>

namespace native {

DisplayObject::DisplayObject() = default;

// The mask may outlive this object through other owners, so its plain back-pointer has to be
// cleared or it would dangle.
DisplayObject::~DisplayObject() {
    if (_mask) {
        _mask->_maskedObject = nullptr;
    }
}

namespace {

// Stores `value` and reports whether it changed.
bool assign(double& field, double value) {
    // NaN compares unequal to itself, so storing NaN reports a change each time.
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

void DisplayObject::setX(double v) {
    if (assign(_x, v)) {
        invalidate();
    }
}

void DisplayObject::setY(double v) {
    if (assign(_y, v)) {
        invalidate();
    }
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double v) {
    if (assign(_scaleX, v)) {
        invalidate();
    }
}

void DisplayObject::setScaleY(double v) {
    if (assign(_scaleY, v)) {
        invalidate();
    }
}

void DisplayObject::setRotation(double degrees) {
    if (assign(_rotation, degrees)) {
        invalidate();
    }
}

void DisplayObject::setAlpha(double v) {
    if (assign(_alpha, v)) {
        invalidate();
    }
}

void DisplayObject::setVisible(bool v) {
    if (_visible != v) {
        _visible = v;
        invalidate();
    }
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (!(_colorTransform == ct)) {
        _colorTransform = ct;
        invalidate();
    }
}

Matrix DisplayObject::matrix() const {
    if (_rotation == 0) {
        return {_scaleX, 0, 0, _scaleY, _x, _y};
    }
    const double r = _rotation * std::numbers::pi / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    // Scale applies first, then rotation, then the offset. With scaleX 2 and rotation 90, the
    // local point (1, 0) lands at about (x, y + 2).
    return {_scaleX * cs, _scaleX * sn, -_scaleY * sn, _scaleY * cs, _x, _y};
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* p = _parent; p != nullptr; p = p->_parent) {
        // The order matters: the nearest parent's matrix applies first and the root's last.
        m = m.then(p->matrix());
    }
    return m;
}

// Keeps both directions of the link consistent: the old mask is released, the new one is taken
// from whatever it masked, and then the two are joined. The first test also covers null replacing
// null.
void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this || mask == _mask) {
        return;
    }
    if (_mask) {
        _mask->_maskedObject = nullptr;
        // With the back-pointer gone the old mask is an ordinary object again and shows itself, so
        // it needs a redraw of its own.
        _mask->invalidate();
    }
    if (mask && mask->_maskedObject != nullptr) {
        // A mask serves one object at a time: it leaves the one it masked before.
        DisplayObject* previous = mask->_maskedObject;
        // The parameter still holds a reference, so the mask survives this reset. `previous`
        // cannot be this object, since its own current mask returned early.
        previous->_mask.reset();
        previous->invalidate();
    }
    _mask = std::move(mask);
    if (_mask) {
        _mask->_maskedObject = this;
        _mask->invalidate();
    }
    // Needed even though invalidating a new mask marks this object too: when the mask is removed,
    // no other call does.
    invalidate();
}

void DisplayObject::removeFromParent() {
    if (_parent != nullptr) {
        _parent->removeChild(*this);
    }
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget = concatenatedMatrix();
    if (targetSpace != nullptr) {
        // Goes from this object to the root and back down into the target. A target that cannot be
        // inverted, such as one with scale 0, counts as the identity, so the result stays in root
        // coordinates.
        toTarget = toTarget.then(targetSpace->concatenatedMatrix().inverted());
    }
    return tree::subtreeBounds(*this, toTarget, false, false);
}

Rectangle DisplayObject::localBounds() const {
    return tree::subtreeBounds(*this, Matrix{}, false, false);
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().transform(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().transform(p);
}

double DisplayObject::mouseX() const {
    return _stage != nullptr ? globalToLocal(_stage->pointer()).x : 0;
}

double DisplayObject::mouseY() const {
    return _stage != nullptr ? globalToLocal(_stage->pointer()).y : 0;
}

// The walks below start at this object, so its ancestors' visibility and masks are checked here
// first. Whether the object itself serves as a mask is not considered, so a mask can be tested
// too.
bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    const Point p{stageX, stageY};
    if (!_visible) {
        return false;
    }
    for (const DisplayObject* a = _parent; a != nullptr; a = a->_parent) {
        if (!a->_visible) {
            return false;
        }
        if (a->_mask && !tree::maskBounds(*a->_mask, Matrix{}).contains(p.x, p.y)) {
            return false;
        }
    }
    if (!shapeFlag) {
        // getBounds ignores the object's own mask, hence the separate test; hitsGeometry makes
        // that test itself.
        return getBounds(nullptr).contains(p.x, p.y) &&
               (!_mask || tree::maskBounds(*_mask, Matrix{}).contains(p.x, p.y));
    }
    return tree::hitsGeometry(*this, p, false);
}

Rectangle DisplayObject::takeContentDamage() {
    return std::exchange(_contentDamage, Rectangle{});
}

void DisplayObject::invalidate() {
    _transformDirty = true;
    // What a mask shows is the clip of the object it masks.
    if (_maskedObject != nullptr) {
        _maskedObject->_transformDirty = true;
    }
}

void DisplayObject::invalidateContent(const Rectangle& localRect) {
    // A mask's content is not drawn but sets a clip, so a change in it has to mark the masked
    // object as a whole instead of recording a local rectangle.
    if (localRect.isEmpty() || _maskedObject != nullptr) {
        invalidate();
        return;
    }
    _contentDamage = _contentDamage.unite(localRect);
}

// Sets the pointer and sends no signal; the container reports added and removed objects once the
// tree is settled.
void DisplayObject::setStage(Stage* stage) {
    _stage = stage;
}

} // namespace native
