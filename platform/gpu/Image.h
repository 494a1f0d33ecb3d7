#pragma once
// An image of the GPU layer: a (sub-)texture drawn as one quad, tinted by an RGB colour that
// multiplies its pixels (0xFFFFFF, the default, leaves them alone). The tint travels in the
// vertex colours, so images that share an atlas page never tint each other.
//
// An image has a size of its own, taken from its texture when it is made; `setTexture` keeps
// that size (the new texture is stretched into it) until `readjustSize`. While its texture is
// released it draws nothing and keeps its size, so layouts do not jump.

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/SubTexture.h"

namespace gpu {

class Image : public DisplayObject {
public:
    explicit Image(SubTexture texture);

    const SubTexture& texture() const { return _texture; }
    void setTexture(SubTexture texture);
    // Takes the size of the current texture's frame.
    void readjustSize();

    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb); // the top byte is ignored

    Rectangle localBounds() const override { return {0, 0, _frameWidth, _frameHeight}; }
    void paintContent(Painter& painter, const Matrix& toTarget, double alpha) const override;

private:
    SubTexture _texture;
    double _frameWidth = 0;
    double _frameHeight = 0;
    uint32_t _color = 0xFFFFFF;
};

} // namespace gpu
