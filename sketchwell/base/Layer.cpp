/*
 * Keeps paint in one bitmap and live content in a sprite above it. Drawing flattens the sprite
 * into the bitmap; erasing renders it black on white into a scratch and multiplies the bitmaps of
 * the unlocked layers down the chain by the result. The view lets go of a bitmap before that
 * bitmap is disposed, and its memory may pass to a later one. Inherit mode puts a private picture
 * copy into the same sprite and blocks edit mode until it ends. The sprites and the bitmap view
 * outlive disposal, so getters that read them still work.
 */
#include "sketchwell/base/Layer.h"

#include <cmath>

namespace sketchwell {

using native::Bitmap;
using native::BitmapData;
using native::ColorTransform;
using native::IntRect;
using native::Matrix;
using native::Rectangle;
using native::Sprite;

namespace {

constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;
// Leaves alpha out of the colour search, so it works whether or not the scratch is opaque.
constexpr uint32_t RGB_MASK = 0xFFFFFF;

// Anti-aliased edges may reach a pixel past the geometric bounds of vector content.
IntRect grownByOnePixel(const IntRect& r) {
    // A rectangle at 10, 10 of 5 by 5 becomes one at 9, 9 of 7 by 7. Callers must cut the result
    // to the bitmap, as it may start at -1.
    return {r.x - 1, r.y - 1, r.width + 2, r.height + 2};
}

} // namespace

Layer::Layer(const Rectangle& viewport, native::PixelSnapping snapping, bool smooth,
             uint32_t transparentColor, std::string drawQuality, std::shared_ptr<BitmapData> pixels)
    : _viewport(viewport), _transparentColor(transparentColor),
      _drawQuality(std::move(drawQuality)) {
    // Handed-in pixels serve only if they match what makeFreshBitmap would give: same size,
    // transparent, and wholly empty. A layer whose background colour has any alpha cannot use
    // them, since an empty bitmap would lack that colour.
    const bool isFresh =
        pixels && fitsLayer(*pixels) && isFreshBitmapZero() && pixels->contentBounds().isEmpty();
    _bitmapData = isFresh ? std::move(pixels) : makeFreshBitmap();
    _bitmap = std::make_shared<Bitmap>(_bitmapData, snapping, smooth);
    _bitmapContainer = std::make_shared<Sprite>();
    _bitmapContainer->setMouseEnabled(false);
    _bitmapContainer->setMouseChildren(false);
    _bitmapContainer->setTabEnabled(false);
    _bitmapContainer->addChild(_bitmap);

    _graphicContainer = std::make_shared<Sprite>();
    _graphicContainer->setButtonMode(true);
    _graphicContainer->setUseHandCursor(true);
    _graphicContainer->setMouseChildren(true);
    _graphicContainer->setTabEnabled(false);

    addChild(_bitmapContainer);
    addChild(_graphicContainer);
    // Matches the initial _interactive of false: presses pass through until setInteractive(true).
    setMouseEnabled(false);
    setMouseChildren(false);
}

Layer::~Layer() = default;

IntRect Layer::makeFreshSize() const {
    // Fractions are cut off, so a width of 100.7 gives 100 pixels, and an empty viewport still
    // gives a 1 by 1 bitmap.
    return {0, 0, std::max(1, static_cast<int>(_viewport.width)),
            std::max(1, static_cast<int>(_viewport.height))};
}

std::shared_ptr<BitmapData> Layer::makeFreshBitmap() const {
    const IntRect size = makeFreshSize();
    return BitmapData::create(size.width, size.height, true, _transparentColor);
}

bool Layer::isFreshBitmapZero() const {
    // Premultiplied, any colour of alpha 0 is 0.
    return (_transparentColor >> 24) == 0;
}

bool Layer::fitsLayer(const BitmapData& bitmap) const {
    const IntRect size = makeFreshSize();
    return !bitmap.isDisposed() && bitmap.transparent() && bitmap.width() == size.width &&
           bitmap.height() == size.height;
}

void Layer::replaceBitmap() {
    // The old bitmap is released either way; its memory serves the fresh one when it can.
    std::shared_ptr<BitmapData> fresh;
    // Used memory can only become a fresh bitmap when that bitmap is all zero; a visible
    // background colour takes a new one. A null hand-over falls back to a new bitmap too.
    if (_bitmapData && isFreshBitmapZero() && fitsLayer(*_bitmapData)) {
        fresh = _bitmapData->handOverPixels(true);
    }
    if (!fresh) {
        fresh = makeFreshBitmap();
    }
    // The view switches to the fresh bitmap before the old one is disposed, so it is never left
    // showing a disposed bitmap.
    _bitmap->setBitmapData(fresh);
    if (_bitmapData) {
        _bitmapData->dispose();
    }
    _bitmapData = std::move(fresh);
}

void Layer::enterEditMode(std::shared_ptr<native::DisplayObject> graphic) {
    // During inherit mode the container is reserved for the picture copy that move and
    // exitInheritedGraphicMode handle.
    if (_disposed || !graphic || _hasInheritedGraphic) {
        return;
    }
    _graphicContainer->addChild(std::move(graphic));
}

void Layer::exitEditMode(const native::DisplayObject& graphic) {
    if (_disposed || _hasInheritedGraphic) {
        return;
    }
    _graphicContainer->removeChild(graphic);
}

IntRect Layer::liveContentPixels() const {
    const Rectangle local = _graphicContainer->localBounds();
    // Must come before the growing, which would turn empty bounds into a 2 by 2 area.
    if (local.isEmpty()) {
        return {};
    }
    return grownByOnePixel(IntRect::covering(local)).intersection(_bitmapData->rect());
}

void Layer::draw(const Matrix* matrix, const ColorTransform* colorTransform,
                 const Rectangle* clipRect, bool smoothing) {
    if (_disposed || _locked) {
        return;
    }
    // The bitmap's draw renders only where the container paints, whatever the canvas size.
    _bitmapData->draw(*_graphicContainer, matrix, colorTransform, clipRect, smoothing);
}

// Finds where live content and paint overlap, renders the content there as a coverage mask, then
// applies the mask to each reachable bitmap. Only disposal stops it here: a locked layer keeps its
// own paint, yet the unlocked layers below it are still erased.
void Layer::erase() {
    if (_disposed) {
        return;
    }
    // Only where some layer holds paint can anything be erased: the tip is not even drawn over
    // empty layers, and the scratch is white only over the rest of the live content.
    const IntRect area = liveContentPixels().intersection(erasablePaintBounds());
    if (area.isEmpty()) {
        return;
    }
    // The area lies at the scratch's top-left corner.
    std::unique_ptr<BitmapData> own;
    // The source is optional, and calling an empty std::function would throw.
    BitmapData* scratch =
        _eraseScratchSource ? _eraseScratchSource(area.width, area.height) : nullptr;
    const IntRect inScratch{0, 0, area.width, area.height};
    // A larger scratch is fine, because filling, drawing and searching are all confined to
    // inScratch.
    if (scratch != nullptr && !scratch->isDisposed() && scratch->width() >= area.width &&
        scratch->height() >= area.height) {
        // A scratch kept between erases still holds the previous mask, so the part in use is made
        // white again.
        scratch->fillRect(inScratch, OPAQUE_WHITE);
    } else {
        own = std::make_unique<BitmapData>(area.width, area.height, false, OPAQUE_WHITE);
        scratch = own.get();
    }
    // Content at 120, 80 lands on scratch pixel 0, 0 when the area starts there.
    const Matrix toScratch = Matrix::translation(-area.x, -area.y);
    const Rectangle clip = inScratch.toRectangle();
    // The content's own colours must not matter, only its coverage: painted black over white, a
    // half covered pixel ends up mid-grey.
    const ColorTransform black = ColorTransform::tint(0);
    scratch->draw(*_graphicContainer, &toScratch, &black, &clip, true);

    // Looks for pure black, that is, fully covered pixels. Soft edges outside the bounds of those
    // pixels erase nothing, and content that covers no pixel fully erases nothing at all.
    const IntRect covered = scratch->getColorBoundsRect(inScratch, RGB_MASK, 0, true);
    if (covered.isEmpty()) {
        return;
    }
    // Red is 0 where the content covers fully and 255 where it does not: that is the mask,
    // by which every unlocked layer's pixels are multiplied in place.
    const native::Point at{double(area.x + covered.x), double(area.y + covered.y)};
    // The rectangle is in scratch coordinates and the point in layer coordinates: with the area at
    // x 120 and covered at x 3, scratch column 3 acts on layer column 123. A red of 128 leaves
    // about half of the paint.
    forEachErasable([&](BitmapData& pixels) {
        pixels.multiplyByChannel(*scratch, covered, at, native::Channel::Red);
    });
}

// Passes over disposed and locked layers but keeps walking below them. The walk stops at the first
// expired or unset layerBelow, so the chain must not loop back on itself.
template <typename Visit> void Layer::forEachErasable(Visit&& visit) const {
    for (const Layer* layer = this; layer != nullptr;) {
        if (!layer->_disposed && !layer->_locked && layer->_bitmapData) {
            visit(*layer->_bitmapData);
        }
        const auto below = layer->layerBelow.lock();
        layer = below.get();
    }
}

IntRect Layer::erasablePaintBounds() const {
    IntRect bounds;
    forEachErasable([&bounds](const BitmapData& pixels) {
        const IntRect painted = pixels.contentBounds();
        if (!painted.isEmpty()) {
            // The first painted bounds replace the empty start, and later ones widen it. The
            // result can include unpainted gaps between layers, which costs time but changes no
            // pixels.
            bounds = bounds.isEmpty() ? painted : bounds.unite(painted);
        }
    });
    return bounds;
}

std::shared_ptr<BitmapData> Layer::disposeKeepingPixels() {
    if (_disposed) {
        return nullptr;
    }
    std::shared_ptr<BitmapData> pixels;
    if (_bitmapData && fitsLayer(*_bitmapData)) {
        // Has to happen before dispose, which releases the bitmap and resets the pointer.
        pixels = _bitmapData->handOverPixels(false);
    }
    dispose();
    return pixels;
}

void Layer::clear() {
    if (_disposed || _locked) {
        return;
    }
    replaceBitmap();
}

void Layer::enterInheritMode(const Bitmap& graphic, double alignX, double alignY) {
    if (_disposed || !graphic.bitmapData() || graphic.bitmapData()->isDisposed()) {
        return;
    }
    const BitmapData& picture = *graphic.bitmapData();
    _hasInheritedGraphic = true;
    // Shifts the copy so that the picture's x and y mark its alignment point: 200 pixels at scale
    // 0.5 with alignX 0.5 give -50, centring it there. The absolute value keeps the size positive
    // for a mirrored picture.
    _graphicOffsetX = -double(picture.width()) * std::abs(graphic.scaleX()) * alignX;
    _graphicOffsetY = -double(picture.height()) * std::abs(graphic.scaleY()) * alignY;

    // A repeated call replaces the earlier copy instead of stacking a second one; the old view
    // leaves the container before its bitmap is disposed.
    if (_inheritedGraphic) {
        _graphicContainer->removeChild(*_inheritedGraphic);
    }
    if (_inheritedBitmapData) {
        _inheritedBitmapData->dispose();
    }
    // The layer owns and later disposes this clone, so the caller's picture stays usable.
    _inheritedBitmapData = picture.clone();
    _inheritedGraphic =
        std::make_shared<Bitmap>(_inheritedBitmapData, native::PixelSnapping::Auto, true);
    _inheritedGraphic->setPosition(graphic.x() + _graphicOffsetX, graphic.y() + _graphicOffsetY);
    _inheritedGraphic->setScaleX(graphic.scaleX());
    _inheritedGraphic->setScaleY(graphic.scaleY());

    // Built once and reused by later calls. Leaving inherit mode does not remove it, so the
    // clipping stays.
    if (!_viewportMask) {
        _viewportMask = std::make_shared<Sprite>();
        _viewportMask->graphics().beginFill(0x000000, 1);
        _viewportMask->graphics().drawRect(0, 0, _viewport.width, _viewport.height);
        _viewportMask->graphics().endFill();
        _viewportMask->setMouseEnabled(false);
        _viewportMask->setMouseChildren(false);
        setMask(_viewportMask);
    }
    addChild(_viewportMask);
    _graphicContainer->addChild(_inheritedGraphic);
}

void Layer::enterMoveMode() {
    if (_disposed || !_hasInheritedGraphic) {
        return;
    }
    _graphicContainer->setVisible(true);
    replaceBitmap();
}

void Layer::move(double deltaX, double deltaY) {
    if (_disposed || !_hasInheritedGraphic || !_inheritedGraphic) {
        return;
    }
    // Deltas add up from the current position: two calls with 3, 0 shift the copy by 6.
    _inheritedGraphic->setPosition(_inheritedGraphic->x() + deltaX,
                                   _inheritedGraphic->y() + deltaY);
}

void Layer::exitInheritedGraphicMode() {
    if (_disposed || !_hasInheritedGraphic) {
        return;
    }
    // Baking must come first, while the copy is still in the container. On a locked layer it bakes
    // nothing, yet the mode ends and the copy is dropped all the same.
    draw();
    _hasInheritedGraphic = false;
    if (_inheritedGraphic) {
        _graphicContainer->removeChild(*_inheritedGraphic);
        _inheritedGraphic.reset();
    }
    if (_inheritedBitmapData) {
        _inheritedBitmapData->dispose();
        _inheritedBitmapData.reset();
    }
}

void Layer::dispose() {
    if (_disposed) {
        return;
    }
    _graphicContainer->removeChildren();
    // The view lets go of the bitmap before it is disposed. The view object itself is kept, as
    // alpha still reads from it.
    _bitmap->setBitmapData(nullptr);
    _bitmapContainer->removeChild(*_bitmap);
    // An interactive layer has already taken this holder out, so the call may meet an object that
    // is no longer a child.
    removeChild(*_bitmapContainer);
    if (_bitmapData) {
        _bitmapData->dispose();
        _bitmapData.reset();
    }
    if (_inheritedBitmapData) {
        _inheritedBitmapData->dispose();
        _inheritedBitmapData.reset();
    }
    _inheritedGraphic.reset();
    removeChild(*_graphicContainer);
    // Set last, after the teardown; from here on the guards in the other methods take effect.
    _disposed = true;
}

double Layer::alpha() const {
    return _bitmap->alpha();
}

void Layer::setAlpha(double value) {
    if (_disposed) {
        return;
    }
    _bitmap->setAlpha(value);
}

void Layer::setInteractive(bool value) {
    if (_disposed) {
        return;
    }
    _interactive = value;
    // The index check makes a repeated false harmless, and index 0 puts the bitmap back beneath
    // the live content.
    if (value) {
        removeChild(*_bitmapContainer);
    } else if (getChildIndex(*_bitmapContainer) < 0) {
        addChildAt(_bitmapContainer, 0);
    }
    setMouseEnabled(value);
    setMouseChildren(value);
}

bool Layer::graphicContainerVisibility() const {
    return _graphicContainer->visible();
}

void Layer::setGraphicContainerVisibility(bool value) {
    if (_disposed) {
        return;
    }
    _graphicContainer->setVisible(value);
}

bool Layer::isBitmapShown() const {
    // Asks the child list rather than _interactive, so the answer follows what is really attached.
    return !_disposed && getChildIndex(*_bitmapContainer) >= 0;
}

} // namespace sketchwell
