/*
 * Converts position, scale and size between GPU stage units and the native units the base class
 * stores. Setters multiply by the axis factor and getters divide by it, so both sides must use the
 * same factor. Adding a child passes the factors down before the native container takes it.
 */
#include "framework/skyframe/Sprite.h"

#include <cmath>

namespace framework {

double Sprite::x() const {
    return native::Sprite::x() / _scaleFactorX;
}
double Sprite::y() const {
    return native::Sprite::y() / _scaleFactorY;
}
void Sprite::setX(double v) {
    native::Sprite::setX(v * _scaleFactorX);
}
void Sprite::setY(double v) {
    native::Sprite::setY(v * _scaleFactorY);
}

void Sprite::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

double Sprite::scaleX() const {
    return native::Sprite::scaleX() / _scaleFactorX;
}
double Sprite::scaleY() const {
    return native::Sprite::scaleY() / _scaleFactorY;
}
void Sprite::setScaleX(double v) {
    native::Sprite::setScaleX(v * _scaleFactorX);
}
void Sprite::setScaleY(double v) {
    native::Sprite::setScaleY(v * _scaleFactorY);
}

void Sprite::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}

double Sprite::width() const {
    return nativeWidth() / _scaleFactorX;
}
double Sprite::height() const {
    return nativeHeight() / _scaleFactorY;
}

// Scales by the ratio of wanted to current native extent. With factor 2, native width 100 and
// native scale 1, a width of 25 gives 1 * 25 * 2 / 100 = 0.5. The negated test also turns away NaN
// and avoids dividing by zero.
void Sprite::setWidth(double v) {
    const double current = nativeWidth();
    if (!(current > 0) || !std::isfinite(v)) {
        return;
    }
    native::Sprite::setScaleX(native::Sprite::scaleX() * v * _scaleFactorX / current);
}

void Sprite::setHeight(double v) {
    const double current = nativeHeight();
    if (!(current > 0) || !std::isfinite(v)) {
        return;
    }
    native::Sprite::setScaleY(native::Sprite::scaleY() * v * _scaleFactorY / current);
}

void Sprite::addChild(std::shared_ptr<native::DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(std::shared_ptr<native::DisplayObject> child, int index) {
    // Units are adopted only when the native container would accept the child, so a refused one
    // keeps its own. This must come before the move, which empties the pointer.
    if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite != nullptr && canAdopt(*sprite)) {
        sprite->adoptUnitsOf(*this);
    }
    native::Sprite::addChildAt(std::move(child), index);
}

void Sprite::adoptUnitsOf(const Sprite& parent) {
    // With x read as 10 and the factor going from 1 to 2, the stored value becomes 20 and x still
    // reads 10.
    const double keptX = x(), keptY = y(), keptScaleX = scaleX(), keptScaleY = scaleY();
    _scaleFactorX = parent._scaleFactorX;
    _scaleFactorY = parent._scaleFactorY;
    _stageWidth = parent._stageWidth;
    _stageHeight = parent._stageHeight;
    setPosition(keptX, keptY);
    setScaleX(keptScaleX);
    setScaleY(keptScaleY);
}

bool Sprite::canAdopt(const native::DisplayObject& child) const {
    for (const native::DisplayObject* p = this; p != nullptr; p = p->parent()) {
        if (p == &child) {
            return false;
        }
    }
    return true;
}

double Sprite::nativeWidth() const {
    return matrix().transformBounds(localBounds()).width;
}
double Sprite::nativeHeight() const {
    return matrix().transformBounds(localBounds()).height;
}

} // namespace framework
