#pragma once
// One sheet of the drawing surface. The surface makes a base layer for every depth and hands
// further layers to tools through its layer factory. A layer shows one viewport-sized bitmap
// and, above it, a graphic container of live content (a brush tip being drawn, a splash, items,
// a sticker being dragged). Tools put live content into the container and bake it into the
// bitmap with `draw`; the eraser removes paint with `erase`, from this layer and every layer
// down the `layerBelow` chain.
//
// Children, bottom to top: the bitmap holder (with the bitmap view), the graphic container, and
// only in inherit mode the viewport mask. A layer's coordinates are viewport coordinates: the
// surface puts it at the origin of its depth's container, which lies at the viewport's corner.
//
// Every operation does nothing once the layer is disposed, so a tool that still holds a layer
// the surface has thrown away can keep calling it. Layers keep no history of earlier pixels.

#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "platform/native/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sketchwell {

class Layer : public native::Sprite {
public:
    // `pixels`: a fresh transparent bitmap of the viewport's size to show in place of a new
    // one, which saves a transparent layer the cost of fresh memory (the surface hands in the
    // pixels of a layer it disposed). Ignored when it does not fit the layer.
    explicit Layer(const native::Rectangle& viewport,
                   native::PixelSnapping snapping = native::PixelSnapping::Auto, bool smooth = true,
                   uint32_t transparentColor = 0, std::string drawQuality = "high",
                   std::shared_ptr<native::BitmapData> pixels = nullptr);
    ~Layer() override;

    // Adds live content on top of the graphic container (nothing for null or in inherit mode).
    void enterEditMode(std::shared_ptr<native::DisplayObject> graphic = nullptr);
    // Takes live content out again (nothing when it is not inside or in inherit mode).
    void exitEditMode(const native::DisplayObject& graphic);

    // Bakes the graphic container onto the bitmap, over the pixels there; the live content
    // stays. Nothing on a locked layer. `matrix` replaces the container's own placement.
    void draw(const native::Matrix* matrix = nullptr,
              const native::ColorTransform* colorTransform = nullptr,
              const native::Rectangle* clipRect = nullptr, bool smoothing = true);

    // Removes paint under the live content from this layer and from every unlocked layer down
    // the `layerBelow` chain, in proportion to how much the content covers each pixel. Only
    // the pixels inside the bounds of the fully covered ones are touched, and of those only the
    // ones that hold paint; nothing is drawn at all over layers that hold none there. The live
    // content is not baked; the caller clears it afterwards.
    void erase();

    // A fresh bitmap in place of the current one; the live content stays. Nothing when locked.
    void clear();

    // Inherit mode: the layer takes a private copy of a picture to move about, and from then on
    // clips everything it shows to the viewport.
    void enterInheritMode(const native::Bitmap& graphic, double alignX = 0.5, double alignY = 0.5);
    // In inherit mode: shows the graphic container and starts a fresh bitmap, so that only the
    // moving copy shows.
    void enterMoveMode();
    void move(double deltaX, double deltaY);
    // In inherit mode: bakes, leaves the mode and takes the copy out of the graphic container.
    void exitInheritedGraphicMode();

    // Detaches the live content, releases the bitmap and takes the children out. A second call
    // does nothing. The layer stays in its parent: the surface removes it.
    void dispose();
    // As `dispose`, but the bitmap's memory is handed to the caller, for a later layer, rather
    // than freed. The layer's bitmap is released all the same. Null when the layer was disposed
    // already or its bitmap is not one a fresh layer could start from.
    std::shared_ptr<native::BitmapData> disposeKeepingPixels();

    // Where `erase` gets its scratch: a bitmap of at least the given size, owned by the
    // surface and kept from erase to erase, so that a warm erase allocates nothing and faults
    // in no fresh pages. An opaque one is read faster, as its alpha needs no look. Without one,
    // or when it gives none, each erase makes its own.
    using ScratchSource = std::function<native::BitmapData*(int width, int height)>;
    void setEraseScratchSource(ScratchSource source) { _eraseScratchSource = std::move(source); }

    // The current bitmap, null once disposed.
    const std::shared_ptr<native::BitmapData>& bitmapData() const { return _bitmapData; }

    // The opacity of the bitmap view only: live content keeps full opacity.
    double alpha() const override;
    void setAlpha(double value) override;

    // Interactive: the bitmap is not shown and the layer and its live content take pointer
    // input (live items that answer taps). Otherwise the layer lets presses through.
    bool interactive() const { return _interactive; }
    void setInteractive(bool value);

    // A locked layer is neither baked into, cleared nor erased.
    bool locked() const { return _locked; }
    void setLocked(bool value) { _locked = value; }

    bool graphicContainerVisibility() const;
    void setGraphicContainerVisibility(bool value);

    bool disposed() const { return _disposed; }

    // Stored and reported; nothing depends on it.
    const std::string& drawQuality() const { return _drawQuality; }
    void setDrawQuality(std::string value) { _drawQuality = std::move(value); }

    const native::Rectangle& viewport() const { return _viewport; }
    // The live content, for renderers that show a layer without going through the tree.
    const native::Sprite& graphicContainer() const { return *_graphicContainer; }
    // Whether the bitmap view is part of what the layer shows (not while interactive).
    bool isBitmapShown() const;

    // Set by the surface from the options; nothing depends on it.
    bool selectable = false;
    // The next layer down the surface's stack, kept by the surface; the erase walk follows it.
    std::weak_ptr<Layer> layerBelow;

private:
    native::IntRect makeFreshSize() const;
    std::shared_ptr<native::BitmapData> makeFreshBitmap() const;
    // Whether a fresh bitmap of this layer is all zero, so that used memory can be wiped for it.
    bool isFreshBitmapZero() const;
    bool fitsLayer(const native::BitmapData& bitmap) const;
    void replaceBitmap();
    // The pixels the graphic container covers, cut to the bitmap; empty when it holds nothing.
    native::IntRect liveContentPixels() const;
    // The bitmaps an erase reaches: this layer's and those down the chain, unless locked.
    template <typename Visit> void forEachErasable(Visit&& visit) const;
    // Where those bitmaps hold any paint (the union of their content bounds).
    native::IntRect erasablePaintBounds() const;

    native::Rectangle _viewport;
    uint32_t _transparentColor;
    std::string _drawQuality;
    std::shared_ptr<native::BitmapData> _bitmapData;
    std::shared_ptr<native::Bitmap> _bitmap;
    std::shared_ptr<native::Sprite> _bitmapContainer;
    std::shared_ptr<native::Sprite> _graphicContainer;
    std::shared_ptr<native::Sprite> _viewportMask;
    std::shared_ptr<native::Bitmap> _inheritedGraphic;
    std::shared_ptr<native::BitmapData> _inheritedBitmapData;
    ScratchSource _eraseScratchSource;
    double _graphicOffsetX = 0;
    double _graphicOffsetY = 0;
    bool _locked = false;
    bool _interactive = false;
    bool _disposed = false;
    bool _hasInheritedGraphic = false;
};

} // namespace sketchwell
