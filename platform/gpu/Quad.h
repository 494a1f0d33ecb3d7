#pragma once
// A rectangle of one colour on the GPU layer: backgrounds, bands, and invisible touch areas
// (a quad at alpha 0 still takes touches).

#include "platform/gpu/DisplayObject.h"

namespace gpu {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, uint32_t rgb = 0xFFFFFF);

    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb);
    void setSize(double width, double height);

    Rectangle localBounds() const override { return {0, 0, _width, _height}; }
    void paintContent(Painter& painter, const Matrix& toTarget, double alpha) const override;

private:
    double _width;
    double _height;
    uint32_t _color;
};

} // namespace gpu
