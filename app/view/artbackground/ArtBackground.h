#pragma once
// The chosen background picture under the painting, on the GPU layer between the app's white
// background and the canvas replacer; the transparent parts of the canvas let it show through.
// Its mediator places it at the canvas's top-left corner, gives it the canvas area and hands it
// each background picture the child chooses.
//
// The view keeps the picture as an opaque bitmap of the area's size: it is what the GPU image
// shows (the texture shares it rather than copying it, and is made again from it after a lost
// renderer), and it is what the canvas model draws under the painting when it composes the
// complete picture.

#include "platform/gpu/Image.h"
#include "platform/gpu/Texture.h"
#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/navigation/StateView.h"

#include <memory>

namespace gpu {
class RenderDevice;
} // namespace gpu

namespace native {
class Bitmap;
class BitmapData;
} // namespace native

namespace app {

class ArtBackground : public navigation::StateView {
public:
    using Dependencies = inject::Deps<gpu::RenderDevice>;

    // The device outlives the view.
    explicit ArtBackground(gpu::RenderDevice& device);
    ~ArtBackground() override;

    // The canvas area, in the view's coordinates shifted by its corner (-2, -2): once.
    void init(const native::Rectangle& area);
    // Covers the area with the image (scaled to cover it, centred, the overflow cut off) in
    // place of the present picture. An image without pixels empties the view, with a log line.
    void setImage(const native::Bitmap& image);
    // Shows nothing and forgets the picture.
    void clear();

    // The present picture, area-sized and opaque, shared and not copied; null when empty.
    const std::shared_ptr<native::BitmapData>& bitmapData() const { return _bitmap; }
    // Null while empty.
    const std::shared_ptr<gpu::Image>& image() const { return _image; }

    // Where an image of that size lies, scaled, when it covers the area.
    static native::Rectangle coveringRect(const native::Rectangle& area, double imageWidth,
                                          double imageHeight);

private:
    void showBitmap();

    gpu::RenderDevice& _device;
    native::Rectangle _area;
    std::shared_ptr<native::BitmapData> _bitmap;
    gpu::TexturePtr _texture;
    std::shared_ptr<gpu::Image> _image;
};

} // namespace app
