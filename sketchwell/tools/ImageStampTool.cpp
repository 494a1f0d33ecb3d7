/*
 * Places one copy of a picture per touch and drags it until the touch ends. The held layer and the
 * previous point are the stroke's whole state. Both the end of a touch and deactivation bake the
 * copy and clear them, so whichever comes second finds no layer and bakes nothing.
 */
#include "sketchwell/tools/ImageStampTool.h"

namespace sketchwell {

namespace {

bool hasPixels(const native::Bitmap& image) {
    return image.bitmapData() && !image.bitmapData()->isDisposed();
}

} // namespace

ImageStampTool::ImageStampTool(std::shared_ptr<native::Bitmap> image) {
    setImage(std::move(image));
}

void ImageStampTool::setImage(std::shared_ptr<native::Bitmap> image) {
    _image = std::move(image);
    applySize();
}

void ImageStampTool::setSize(double value) {
    BaseTool::setSize(value);
    applySize();
}

void ImageStampTool::deactivate() {
    // Has to come before the base call, which drops the layer and would leave the copy unbaked.
    bakeAndLetGo();
    BaseTool::deactivate();
}

void ImageStampTool::applySize() {
    if (_image) {
        _image->setScale(_size);
    }
}

void ImageStampTool::start(int32_t id) {
    if (!_image || !hasPixels(*_image) || !_input) {
        return;
    }
    _layer = invokeLayerFactory();
    if (!_layer || !_layer->bitmapData()) {
        // With no layer held, the later update and end of this touch do nothing.
        _layer.reset();
        return;
    }
    const native::Point& point = _input->getPoint(id);
    _image->setPosition(point.x, point.y);
    _prevPoint.reset();
    // A layer handed out again holds paint of its own, which a fresh bitmap would wipe: there
    // the copy shows above that paint and is baked onto it.
    const bool holdsPaint = !_layer->bitmapData()->contentBounds().isEmpty();
    _layer->enterInheritMode(*_image);
    if (!holdsPaint) {
        _layer->enterMoveMode();
    }
}

void ImageStampTool::update(int32_t id) {
    if (!_layer || !_input) {
        return;
    }
    const native::Point point = _input->getPoint(id);
    // Points at x 100, 104 and 110 give no move, then 4, then 6.
    if (_prevPoint) {
        _layer->move(point.x - _prevPoint->x, point.y - _prevPoint->y);
    }
    _prevPoint = point;
}

void ImageStampTool::end(int32_t, bool) {
    bakeAndLetGo();
}

void ImageStampTool::bakeAndLetGo() {
    if (_layer) {
        _layer->exitInheritedGraphicMode();
    }
    _prevPoint.reset();
    _layer.reset();
}

} // namespace sketchwell
