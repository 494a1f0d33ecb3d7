#pragma once
// The stamp (tool id "IMAGE STAMP"): puts a still picture, the image sticker picked in the
// drawer, under the finger, on a layer of its own for every touch.
//
// The flow of a stroke:
// 1. start: takes a layer from the surface's factory, puts the picture at the touch and lets
//    the layer take a private copy of it, centred there and clipped to the viewport;
// 2. update: moves the copy by how far the input's eased point went since the previous update;
//    the first update of a stroke only records its point;
// 3. end: the layer bakes the copy where it lies and lets go of it; the tool forgets the layer.
//
// The tools model owns the tool, hands it a new picture at every sticker pick (the previous one
// is simply dropped) and sets the size to 1 / the asset scale, so that a sticker image shows at
// its design size. The picture's scale always equals the size.

#include "sketchwell/tools/BaseTool.h"

#include "platform/native/Bitmap.h"
#include "platform/native/Geometry.h"

#include <memory>
#include <optional>

namespace sketchwell {

class ImageStampTool : public BaseTool {
public:
    explicit ImageStampTool(std::shared_ptr<native::Bitmap> image = nullptr);

    // Null until a picture is set.
    const std::shared_ptr<native::Bitmap>& image() const { return _image; }
    void setImage(std::shared_ptr<native::Bitmap> image);
    void setSize(double value) override;
    // A stroke cut off here still bakes its copy, so no live copy is left behind unbaked.
    void deactivate() override;

protected:
    void start(int32_t id) override;
    void update(int32_t id) override;
    void end(int32_t id, bool isLastPoint) override;

private:
    void applySize();
    void bakeAndLetGo();

    std::shared_ptr<native::Bitmap> _image;
    // The stroke's previous point; none before the first update of a stroke.
    std::optional<native::Point> _prevPoint;
};

} // namespace sketchwell
