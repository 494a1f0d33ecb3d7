#pragma once
// Pixels of the native display list: premultiplied ARGB32 in Cairo's layout (one uint32_t a
// pixel, alpha in the top byte, rows `width` pixels apart), wrapped in a Cairo image surface.
//
// A bitmap belongs to whoever made it and is released (`dispose`) by whoever replaces it; a
// released bitmap has no pixels, and every operation on it does nothing.
//
// Two records serve the renderer and the hot paths:
// - a change log: `version` grows with every change, and `changedSince` gives the rectangle
//   that covers every change after a version, so a view redraws only what changed;
// - content bounds: outside `contentBounds` every pixel is fully transparent (0). Kept
//   conservatively: painting grows the bounds, only a fill of the whole bitmap resets them. A
//   fresh transparent bitmap has empty bounds, so composites, merges and snapshots skip it.
//
// Pixel values given to and read from the public operations (colours, getPixel32) are
// unpremultiplied ARGB, as callers think of them. An opaque bitmap (`transparent` false) keeps
// alpha 255 in every pixel, so kernels and readers can trust the top byte of any bitmap.

#include "platform/native/ColorTransform.h"
#include "platform/native/Geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace native {

class DisplayObject;

enum class Channel : uint8_t { Red = 1, Green = 2, Blue = 4, Alpha = 8 };

class BitmapData {
public:
    // Throws std::invalid_argument for a size that is not positive, has a side over `MAX_SIDE`
    // or more than `MAX_PIXELS` pixels.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    static constexpr int64_t MAX_PIXELS = int64_t(16384) * 16384;
    // The largest side a Cairo image surface takes.
    static constexpr int MAX_SIDE = 32767;

    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                              uint32_t fillColor = 0xFFFFFFFF) {
        return std::make_shared<BitmapData>(width, height, transparent, fillColor);
    }

    int width() const { return _width; }
    int height() const { return _height; }
    IntRect rect() const { return {0, 0, _width, _height}; }
    bool transparent() const { return _transparent; }
    bool isDisposed() const { return _pixels == nullptr; }

    // Raw premultiplied pixels, row after row, `width` pixels a row; null once disposed.
    // Whoever writes through these calls `markChanged` for what it wrote.
    uint32_t* pixels() { return _pixels.get(); }
    const uint32_t* pixels() const { return _pixels.get(); }
    // The Cairo surface over the same pixels (null once disposed). Drawing through it must be
    // followed by `markChanged` too.
    cairo_surface_t* surface() const { return _surface; }

    // Unpremultiplied ARGB of one pixel; 0 outside the bitmap or once disposed.
    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);

    std::shared_ptr<BitmapData> clone() const;

    // Fills a rectangle (clipped to the bitmap) with an unpremultiplied ARGB colour; an opaque
    // bitmap ignores the alpha.
    void fillRect(const IntRect& r, uint32_t argb);

    // The bounds of the pixels whose unpremultiplied ARGB value under `mask` equals `color`
    // (or differs from it when `findColor` is false). Empty when there is none.
    IntRect getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor = true) const;
    // The same, looking only inside `within` (clipped to the bitmap).
    IntRect getColorBoundsRect(const IntRect& within, uint32_t mask, uint32_t color,
                               bool findColor = true) const;

    // Copies one channel of `source` inside `sourceRect` into one channel of this bitmap at
    // `destPoint` (unpremultiplied values). The rectangles are clipped to both bitmaps.
    void copyChannel(const BitmapData& source, const IntRect& sourceRect, Point destPoint,
                     Channel sourceChannel, Channel destChannel);

    // Copies `sourceRect` of `source` to `destPoint`. With an `alphaBitmap`, each copied pixel's
    // alpha is multiplied by that bitmap's alpha at `alphaPoint` plus the pixel's offset in the
    // rectangle. `mergeAlpha` false replaces the destination pixels; true composites source over
    // destination. `source` may be this bitmap.
    void copyPixels(const BitmapData& source, const IntRect& sourceRect, Point destPoint,
                    const BitmapData* alphaBitmap = nullptr, Point alphaPoint = {},
                    bool mergeAlpha = false);

    // Multiplies every channel of each pixel at `destPoint` plus its offset in `maskRect` by
    // one channel of `mask` (unpremultiplied) at that offset, divided by 255: what an
    // alpha-masked copy of this bitmap onto itself does when the mask's alpha is that channel.
    // Colours keep their hue; only pixels inside the content bounds can change.
    void multiplyByChannel(const BitmapData& mask, const IntRect& maskRect, Point destPoint,
                           Channel maskChannel);

    // Hands the pixel memory over to a new bitmap of the same size and kind, with a fresh
    // change log, and leaves this one released as after `dispose`, so whoever still holds it
    // sees a released bitmap. Without `clear` the new bitmap keeps the pixels and their
    // content bounds. With `clear` it is fully transparent, as a freshly made one: only the
    // old content bounds are wiped, so the memory's untouched pages stay untouched, and a
    // reused bitmap costs no fresh pages to fault in. Null when this one is released already,
    // and when `clear` asks for an opaque bitmap to become transparent.
    std::shared_ptr<BitmapData> handOverPixels(bool clear);

    // Renders a display object and its subtree into this bitmap, over the pixels there, as it
    // would show with its own transform replaced by `matrix` (the identity when null), through
    // `colorTransform`, clipped to `clipRect` (bitmap coordinates) when given.
    void draw(const DisplayObject& source, const Matrix* matrix = nullptr,
              const ColorTransform* colorTransform = nullptr, const Rectangle* clipRect = nullptr,
              bool smoothing = false);

    // Releases the pixels. A second call does nothing.
    void dispose();

    // The change log.
    uint64_t version() const { return _version; }
    IntRect changedSince(uint64_t version) const;
    // Records a change inside `r` (clipped to the bitmap) and grows the content bounds by it.
    void markChanged(const IntRect& r);

    IntRect contentBounds() const { return _contentBounds; }
    // For writers that know they painted only inside `r` (bitmap coordinates).
    void growContentBounds(const IntRect& r);

private:
    // Pixel memory: small buffers from the aligned heap, large ones straight from the kernel
    // as zeroed pages, which makes a fresh transparent layer nearly free.
    struct PixelRelease {
        size_t bytes;
        bool isMapped;
        void operator()(uint32_t* pixels) const;
    };
    struct Uninitialised {};
    struct Adopting {};
    using Pixels = std::unique_ptr<uint32_t[], PixelRelease>;

public:
    // For `clone` only (through make_shared): the pixels are left as allocated.
    BitmapData(Uninitialised, int width, int height, bool transparent);
    // For `handOverPixels` only (through make_shared): takes over memory of this size.
    BitmapData(Adopting, int width, int height, bool transparent, Pixels pixels);

private:
    struct Change {
        uint64_t version = 0;
        IntRect rect;
    };
    static constexpr int CHANGE_LOG_SIZE = 16;

    void allocate(bool zeroed);
    // Wraps the pixels in a Cairo surface.
    void attachSurface();
    // Sets every pixel inside `r` to 0, without recording it.
    void wipe(const IntRect& r);
    // Records a change without touching the content bounds.
    void logChange(const IntRect& r);
    // The stored form of a colour: premultiplied, and opaque in an opaque bitmap.
    uint32_t premultiplied(uint32_t argb) const;

    int _width;
    int _height;
    bool _transparent;
    Pixels _pixels;
    cairo_surface_t* _surface = nullptr;
    uint64_t _version = 0;
    std::array<Change, CHANGE_LOG_SIZE> _changes{};
    IntRect _contentBounds;
};

} // namespace native
