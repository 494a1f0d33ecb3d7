#pragma once
// A display object that shows a BitmapData at its pixel size (one pixel a unit). It shares the
// bitmap, it does not own it: the bitmap's maker releases it. A released or missing bitmap shows
// nothing. A bitmap view is hit anywhere inside its rectangle.

#include "platform/native/BitmapData.h"
#include "platform/native/DisplayObject.h"

namespace native {

enum class PixelSnapping : uint8_t { Never, Auto, Always };

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr,
                    PixelSnapping pixelSnapping = PixelSnapping::Auto, bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return _bitmapData; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    PixelSnapping pixelSnapping() const { return _pixelSnapping; }
    void setPixelSnapping(PixelSnapping v);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool v);

    void renderContent(const RenderContext& ctx) const override;
    Rectangle contentBounds() const override;
    Rectangle paintedBounds() const override;
    bool hitTestContent(Point p) const override;

    // The matrix (into device pixels) at which a bitmap with this snapping shows: `Auto` rounds
    // the translation of an unscaled, unrotated matrix to whole pixels, `Always` rounds any.
    static Matrix snap(const Matrix& m, PixelSnapping mode);

    // The renderer's memory of the bitmap version it last showed.
    uint64_t renderedVersion = 0;

private:
    bool hasPixels() const;

    std::shared_ptr<BitmapData> _bitmapData;
    PixelSnapping _pixelSnapping;
    bool _smoothing;
};

} // namespace native
