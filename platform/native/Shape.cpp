/*
 * Forwards drawing, bounds and hit tests to one Graphics, whose callback passes rectangles to
 * invalidateContent through a raw `this`.
 */
#include "platform/native/Shape.h"

namespace native {

Shape::Shape() : _graphics([this](const Rectangle& r) { invalidateContent(r); }) {}

void Shape::renderContent(const RenderContext& ctx) const {
    _graphics.render(ctx.cr, ctx.colorTransform);
}

Rectangle Shape::contentBounds() const {
    return _graphics.bounds();
}

bool Shape::hitTestContent(Point p) const {
    return _graphics.hitTest(p);
}

} // namespace native
