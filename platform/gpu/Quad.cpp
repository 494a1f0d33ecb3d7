/*
 * Hands its bounds and a 24-bit colour to the painter as one filled rectangle, reporting each
 * change through markContentChanged.
 */
#include "platform/gpu/Quad.h"

#include "platform/gpu/Painter.h"

#include <algorithm>
#include <cmath>

namespace gpu {
namespace {

// NaN, infinite and negative sizes become 0, so localBounds never has a negative or non-finite
// side.
double cleanSize(double v) {
    return std::isfinite(v) ? std::max(0.0, v) : 0.0;
}

} // namespace

Quad::Quad(double width, double height, uint32_t rgb)
    : _width(cleanSize(width)), _height(cleanSize(height)), _color(rgb & 0xFFFFFF) {}

void Quad::setColor(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    if (_color != rgb) {
        _color = rgb;
        markContentChanged();
    }
}

void Quad::setSize(double width, double height) {
    _width = cleanSize(width);
    _height = cleanSize(height);
    markContentChanged();
}

void Quad::paintContent(Painter& painter, const Matrix& toTarget, double alpha) const {
    painter.drawColor(localBounds(), toTarget, _color, alpha);
}

} // namespace gpu
