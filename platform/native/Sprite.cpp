/*
 * Drawing, bounds and hit tests here cover the sprite's own Graphics alone, whose callback
 * captures `this` to reach invalidateContent.
 */
#include "platform/native/Sprite.h"

namespace native {

Sprite::Sprite() : _graphics([this](const Rectangle& r) { invalidateContent(r); }) {}

void Sprite::renderContent(const RenderContext& ctx) const {
    _graphics.render(ctx.cr, ctx.colorTransform);
}

Rectangle Sprite::contentBounds() const {
    return _graphics.bounds();
}

bool Sprite::hitTestContent(Point p) const {
    return _graphics.hitTest(p);
}

} // namespace native
