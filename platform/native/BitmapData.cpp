#include "platform/native/BitmapData.h"

#include "platform/native/PixelKernels.h"

#include <cairo.h>
#include <sys/mman.h>

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace native {

namespace {

constexpr size_t PIXEL_ALIGNMENT = 64;
// From this size on, pixels come as fresh pages: zeroed by the kernel at no cost to us, which
// suits layers, mostly left empty. Every page touched then costs a fault, though, so bitmaps
// that are usually painted whole (snapshots, pictures) come warm from the heap and are cleared.
constexpr size_t MAPPED_BYTES = size_t(1024) * 1024;
constexpr uint32_t OPAQUE = 0xFF000000u;

IntRect shifted(const IntRect& r, int dx, int dy) {
    return {r.x + dx, r.y + dy, r.width, r.height};
}

int toPixel(double v) {
    return static_cast<int>(std::floor(v));
}

// The bit position of a channel in an ARGB value, or -1 for a value that names no channel.
int channelShift(Channel c) {
    switch (c) {
    case Channel::Alpha:
        return 24;
    case Channel::Red:
        return 16;
    case Channel::Green:
        return 8;
    case Channel::Blue:
        return 0;
    }
    return -1;
}

// A copy from one bitmap to another maps source (x, y) to destination (x + dx, y + dy).
// Returns the source rectangle that stays inside every bitmap involved.
IntRect clipCopy(const IntRect& sourceRect, const IntRect& sourceBounds, const IntRect& destBounds,
                 int dx, int dy) {
    return sourceRect.intersection(sourceBounds).intersection(shifted(destBounds, -dx, -dy));
}

// Walks rows so that a copy within one bitmap reads every source row before it is overwritten.
template <typename RowFn> void forEachRow(int height, bool isBottomUp, RowFn&& row) {
    for (int i = 0; i < height; ++i) {
        row(isBottomUp ? height - 1 - i : i);
    }
}

// In an opaque bitmap every stored pixel keeps alpha 255: a copied colour keeps its
// unpremultiplied value and loses its transparency.
void makeOpaqueRow(uint32_t* row, int count) {
    kernels::unpremultiplyRow(row, row, count);
    for (int i = 0; i < count; ++i) {
        row[i] |= OPAQUE;
    }
}

// Whether every pixel of a row has alpha 255 (its stored colours are then unpremultiplied).
bool isOpaqueRow(const uint32_t* row, int count) {
    uint32_t all = OPAQUE;
    for (int x = 0; x < count; ++x) {
        all &= row[x];
    }
    return (all & OPAQUE) == OPAQUE;
}

// Finds matches in one row: the first in [from, to) and the last in [from, to), or -1.
template <typename Match> int firstMatch(const uint32_t* row, int from, int to, Match& match) {
    for (int x = from; x < to; ++x) {
        if (match(row[x])) {
            return x;
        }
    }
    return -1;
}

template <typename Match> int lastMatch(const uint32_t* row, int from, int to, Match& match) {
    for (int x = to - 1; x >= from; --x) {
        if (match(row[x])) {
            return x;
        }
    }
    return -1;
}

// A match of the stored value under a mask, searched by the row kernels.
struct StoredMatch {
    uint32_t mask;
    uint32_t color;
    bool findColor;
};

int firstMatch(const uint32_t* row, int from, int to, StoredMatch& m) {
    const int i = kernels::findFirstMasked(row + from, to - from, m.mask, m.color, m.findColor);
    return i < 0 ? -1 : from + i;
}

int lastMatch(const uint32_t* row, int from, int to, StoredMatch& m) {
    const int i = kernels::findLastMasked(row + from, to - from, m.mask, m.color, m.findColor);
    return i < 0 ? -1 : from + i;
}

// The bounds of the matching pixels in `area`: the top and bottom rows first, then the rows
// between, searched only outside the columns already known to hold a match.
template <typename Match>
IntRect matchBounds(const uint32_t* pixels, int stride, const IntRect& area, Match match) {
    const int x0 = area.x, x1 = area.right();
    int top = area.y, left = -1;
    for (; top < area.bottom(); ++top) {
        left = firstMatch(pixels + size_t(top) * size_t(stride), x0, x1, match);
        if (left >= 0) {
            break;
        }
    }
    if (left < 0) {
        return {};
    }
    int bottom = area.bottom() - 1, right = -1;
    for (; bottom >= top; --bottom) {
        right = lastMatch(pixels + size_t(bottom) * size_t(stride), x0, x1, match);
        if (right >= 0) {
            break;
        }
    }
    for (int y = top; y <= bottom; ++y) {
        const uint32_t* row = pixels + size_t(y) * size_t(stride);
        const int l = firstMatch(row, x0, left, match);
        if (l >= 0) {
            left = l;
        }
        const int r = lastMatch(row, right + 1, x1, match);
        if (r >= 0) {
            right = r;
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace

void BitmapData::PixelRelease::operator()(uint32_t* pixels) const {
    if (isMapped) {
        munmap(pixels, bytes);
    } else {
        std::free(pixels);
    }
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : BitmapData(Uninitialised{}, width, height, transparent) {
    const uint32_t value = premultiplied(fillColor);
    if (value == 0) {
        // Already zero: calloc-like memory, and empty bounds.
        return;
    }
    for (int y = 0; y < _height; ++y) {
        kernels::fillRow(_pixels.get() + size_t(y) * size_t(_width), value, _width);
    }
    _contentBounds = rect();
}

BitmapData::BitmapData(Uninitialised, int width, int height, bool transparent)
    : _width(width), _height(height), _transparent(transparent) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE ||
        int64_t(width) * height > MAX_PIXELS) {
        throw std::invalid_argument("bitmap size out of range");
    }
    allocate(true);
    if (!_transparent) {
        _contentBounds = rect();
    }
}

BitmapData::BitmapData(Adopting, int width, int height, bool transparent, Pixels pixels)
    : _width(width), _height(height), _transparent(transparent), _pixels(std::move(pixels)) {
    attachSurface();
    if (!_transparent) {
        _contentBounds = rect();
    }
}

BitmapData::~BitmapData() {
    dispose();
}

void BitmapData::allocate(bool zeroed) {
    const size_t bytes = size_t(_width) * size_t(_height) * sizeof(uint32_t);
    const size_t rounded = (bytes + PIXEL_ALIGNMENT - 1) / PIXEL_ALIGNMENT * PIXEL_ALIGNMENT;
    PixelRelease release{rounded, rounded >= MAPPED_BYTES};
    void* memory = nullptr;
    if (release.isMapped) {
        memory = mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::bad_alloc();
        }
    } else {
        memory = std::aligned_alloc(PIXEL_ALIGNMENT, rounded);
        if (memory == nullptr) {
            throw std::bad_alloc();
        }
        if (zeroed) {
            std::memset(memory, 0, rounded);
        }
    }
    _pixels = Pixels(static_cast<uint32_t*>(memory), release);
    attachSurface();
}

void BitmapData::attachSurface() {
    // Opaque bitmaps use ARGB32 as well: Cairo leaves the top byte of an RGB24 surface
    // undefined, and our kernels read alpha from it.
    const int stride = _width * int(sizeof(uint32_t));
    assert(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, _width) == stride);
    _surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(_pixels.get()),
                                                   CAIRO_FORMAT_ARGB32, _width, _height, stride);
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(_surface);
        _surface = nullptr;
        _pixels.reset();
        throw std::bad_alloc();
    }
}

uint32_t BitmapData::premultiplied(uint32_t argb) const {
    return _transparent ? kernels::premultiply(argb) : argb | OPAQUE;
}

void BitmapData::dispose() {
    if (_surface != nullptr) {
        // Finishing detaches the pixels from any context or pattern still holding the surface.
        cairo_surface_finish(_surface);
        cairo_surface_destroy(_surface);
        _surface = nullptr;
    }
    _pixels.reset();
    _contentBounds = {};
}

std::shared_ptr<BitmapData> BitmapData::handOverPixels(bool clear) {
    if (isDisposed() || (clear && !_transparent)) {
        return nullptr;
    }
    const IntRect content = _contentBounds;
    // Finishing the surface first: nothing may draw into the memory through this bitmap again.
    cairo_surface_finish(_surface);
    cairo_surface_destroy(_surface);
    _surface = nullptr;
    auto heir =
        std::make_shared<BitmapData>(Adopting{}, _width, _height, _transparent, std::move(_pixels));
    dispose();
    if (clear) {
        heir->wipe(content);
    } else {
        heir->_contentBounds = content;
    }
    return heir;
}

void BitmapData::wipe(const IntRect& r) {
    const IntRect area = r.intersection(rect());
    if (area.isEmpty()) {
        return;
    }
    uint32_t* first = _pixels.get() + size_t(area.y) * size_t(_width) + size_t(area.x);
    if (area.width == _width) {
        std::memset(first, 0, size_t(area.width) * size_t(area.height) * sizeof(uint32_t));
        return;
    }
    for (int y = 0; y < area.height; ++y) {
        std::memset(first + size_t(y) * size_t(_width), 0, size_t(area.width) * sizeof(uint32_t));
    }
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (isDisposed() || x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    return kernels::unpremultiply(_pixels[size_t(y) * size_t(_width) + size_t(x)]);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (isDisposed() || x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const uint32_t value = premultiplied(argb);
    _pixels[size_t(y) * size_t(_width) + size_t(x)] = value;
    logChange({x, y, 1, 1});
    if (value != 0) {
        growContentBounds({x, y, 1, 1});
    }
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto copy = std::make_shared<BitmapData>(Uninitialised{}, _width, _height, _transparent);
    if (isDisposed()) {
        copy->dispose();
        return copy;
    }
    std::memcpy(copy->_pixels.get(), _pixels.get(),
                size_t(_width) * size_t(_height) * sizeof(uint32_t));
    copy->_contentBounds = _contentBounds;
    return copy;
}

void BitmapData::fillRect(const IntRect& r, uint32_t argb) {
    const IntRect area = r.intersection(rect());
    if (isDisposed() || area.isEmpty()) {
        return;
    }
    const uint32_t value = premultiplied(argb);
    for (int y = area.y; y < area.bottom(); ++y) {
        kernels::fillRow(_pixels.get() + size_t(y) * size_t(_width) + size_t(area.x), value,
                         area.width);
    }
    logChange(area);
    if (area == rect()) {
        _contentBounds = value == 0 ? IntRect{} : rect();
    } else if (value != 0) {
        growContentBounds(area);
    }
}

IntRect BitmapData::getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor) const {
    return getColorBoundsRect(rect(), mask, color, findColor);
}

IntRect BitmapData::getColorBoundsRect(const IntRect& within, uint32_t mask, uint32_t color,
                                       bool findColor) const {
    if (isDisposed()) {
        return {};
    }
    // Outside the content bounds every pixel is 0: when 0 does not match, they need no look.
    const bool zeroMatches = ((0u & mask) == color) == findColor;
    const IntRect area = within.intersection(zeroMatches ? rect() : _contentBounds);
    if (area.isEmpty()) {
        return {};
    }
    // Premultiplying keeps alpha, and an opaque bitmap stores its colours as they are: then
    // the stored pixel can be compared as it is. So can any pixel against colour 0: a
    // premultiplied channel is 0 exactly when its unpremultiplied value is.
    if (!_transparent || (mask & 0x00FFFFFFu) == 0 || color == 0) {
        return matchBounds(_pixels.get(), _width, area, StoredMatch{mask, color, findColor});
    }
    return matchBounds(_pixels.get(), _width, area, [=](uint32_t p) {
        return ((kernels::unpremultiply(p) & mask) == color) == findColor;
    });
}

void BitmapData::copyChannel(const BitmapData& source, const IntRect& sourceRect, Point destPoint,
                             Channel sourceChannel, Channel destChannel) {
    const int sourceShift = channelShift(sourceChannel), destShift = channelShift(destChannel);
    if (isDisposed() || source.isDisposed() || sourceShift < 0 || destShift < 0) {
        return;
    }
    // An opaque bitmap has no alpha to set.
    if (!_transparent && destChannel == Channel::Alpha) {
        return;
    }
    const int dx = toPixel(destPoint.x) - sourceRect.x, dy = toPixel(destPoint.y) - sourceRect.y;
    const IntRect area = clipCopy(sourceRect, source.rect(), rect(), dx, dy);
    if (area.isEmpty()) {
        return;
    }
    const bool isSelf = &source == this;
    const bool isPlain = !source._transparent && !_transparent;
    const uint32_t keep = ~(0xFFu << destShift);
    std::vector<uint32_t> scratch(isSelf ? size_t(area.width) : 0);
    forEachRow(area.height, isSelf && dy > 0, [&](int i) {
        const uint32_t* from =
            source._pixels.get() + size_t(area.y + i) * size_t(source._width) + size_t(area.x);
        if (isSelf) {
            std::memcpy(scratch.data(), from, scratch.size() * sizeof(uint32_t));
            from = scratch.data();
        }
        uint32_t* to =
            _pixels.get() + size_t(area.y + i + dy) * size_t(_width) + size_t(area.x + dx);
        for (int x = 0; x < area.width; ++x) {
            if (isPlain) {
                to[x] = (to[x] & keep) | (((from[x] >> sourceShift) & 0xFFu) << destShift);
                continue;
            }
            const uint32_t value = (kernels::unpremultiply(from[x]) >> sourceShift) & 0xFFu;
            const uint32_t target = (kernels::unpremultiply(to[x]) & keep) | (value << destShift);
            to[x] = premultiplied(target);
        }
    });
    const IntRect written = shifted(area, dx, dy);
    logChange(written);
    // Colour channels of a pixel of alpha 0 stay 0 in premultiplied form: only alpha can
    // paint outside the bounds.
    if (destChannel == Channel::Alpha) {
        growContentBounds(written);
    }
}

void BitmapData::copyPixels(const BitmapData& source, const IntRect& sourceRect, Point destPoint,
                            const BitmapData* alphaBitmap, Point alphaPoint, bool mergeAlpha) {
    if (isDisposed() || source.isDisposed() ||
        (alphaBitmap != nullptr && alphaBitmap->isDisposed())) {
        return;
    }
    const int dx = toPixel(destPoint.x) - sourceRect.x, dy = toPixel(destPoint.y) - sourceRect.y;
    const int ax = toPixel(alphaPoint.x) - sourceRect.x, ay = toPixel(alphaPoint.y) - sourceRect.y;
    IntRect area = clipCopy(sourceRect, source.rect(), rect(), dx, dy);
    if (alphaBitmap != nullptr) {
        area = area.intersection(shifted(alphaBitmap->rect(), -ax, -ay));
    }
    const IntRect sourceContent = source.contentBounds();
    if (mergeAlpha) {
        // Outside its content the source is transparent, and over-blending that changes nothing.
        area = area.intersection(sourceContent);
    }
    if (area.isEmpty()) {
        return;
    }
    // An opaque alpha bitmap multiplies by 1.
    const BitmapData* mask =
        alphaBitmap != nullptr && alphaBitmap->_transparent ? alphaBitmap : nullptr;
    const bool isSelf = &source == this;
    if (isSelf && dx == 0 && dy == 0 && !mergeAlpha && mask == nullptr) {
        return;
    }
    const bool isInPlaceMask = isSelf && dx == 0 && dy == 0 && !mergeAlpha;
    const bool needsScratch = (isSelf && !isInPlaceMask) || (mergeAlpha && mask != nullptr);
    const bool needsOpaqueFix =
        !_transparent && !mergeAlpha && (source._transparent || mask != nullptr);
    std::vector<uint32_t> scratch(needsScratch ? size_t(area.width) : 0);

    forEachRow(area.height, isSelf && dy > 0, [&](int i) {
        const int y = area.y + i;
        const uint32_t* from =
            source._pixels.get() + size_t(y) * size_t(source._width) + size_t(area.x);
        uint32_t* to = _pixels.get() + size_t(y + dy) * size_t(_width) + size_t(area.x + dx);
        const uint32_t* maskRow =
            mask == nullptr
                ? nullptr
                : mask->_pixels.get() + size_t(y + ay) * size_t(mask->_width) + size_t(area.x + ax);
        if (isInPlaceMask) {
            kernels::multiplyByMaskAlphaRow(to, maskRow, area.width);
        } else {
            if (needsScratch) {
                kernels::copyRow(scratch.data(), from, area.width);
                from = scratch.data();
            }
            if (mergeAlpha) {
                if (maskRow != nullptr) {
                    kernels::multiplyByMaskAlphaRow(scratch.data(), maskRow, area.width);
                }
                kernels::blendOverRow(to, from, area.width, 255);
            } else {
                kernels::copyRow(to, from, area.width);
                if (maskRow != nullptr) {
                    kernels::multiplyByMaskAlphaRow(to, maskRow, area.width);
                }
            }
        }
        if (needsOpaqueFix) {
            makeOpaqueRow(to, area.width);
        }
    });
    const IntRect written = shifted(area, dx, dy);
    logChange(written);
    // Where the source was transparent the destination is now transparent or unchanged.
    growContentBounds(shifted(sourceContent, dx, dy).intersection(written));
}

void BitmapData::multiplyByChannel(const BitmapData& mask, const IntRect& maskRect, Point destPoint,
                                   Channel maskChannel) {
    const int shift = channelShift(maskChannel);
    if (isDisposed() || mask.isDisposed() || shift < 0) {
        return;
    }
    const int dx = toPixel(destPoint.x) - maskRect.x, dy = toPixel(destPoint.y) - maskRect.y;
    // Outside the content bounds every pixel is 0 and stays 0.
    const IntRect area = clipCopy(maskRect, mask.rect(), _contentBounds, dx, dy);
    if (area.isEmpty()) {
        return;
    }
    // A colour channel of a transparent mask is read unpremultiplied, a row at a time; a mask
    // that is this bitmap is read before the row is written.
    const bool isStored = !mask._transparent || maskChannel == Channel::Alpha;
    const bool isSelf = &mask == this;
    std::vector<uint32_t> row(isStored && !isSelf ? 0 : size_t(area.width));
    forEachRow(area.height, isSelf && dy > 0, [&](int i) {
        const int y = area.y + i;
        const uint32_t* from =
            mask._pixels.get() + size_t(y) * size_t(mask._width) + size_t(area.x);
        if (!isStored && !isOpaqueRow(from, area.width)) {
            kernels::unpremultiplyRow(row.data(), from, area.width);
            from = row.data();
        } else if (isSelf) {
            kernels::copyRow(row.data(), from, area.width);
            from = row.data();
        }
        // A mask value of 255 leaves a pixel as it is, so only the row's span between its
        // first and last other value is multiplied.
        const uint32_t full = 0xFFu << shift;
        const int first = kernels::findFirstMasked(from, area.width, full, full, false);
        if (first < 0) {
            return;
        }
        const int last = kernels::findLastMasked(from, area.width, full, full, false);
        uint32_t* to = _pixels.get() + size_t(y + dy) * size_t(_width) + size_t(area.x + dx);
        kernels::multiplyByMaskChannelRow(to + first, from + first, last - first + 1, shift);
    });
    logChange(shifted(area, dx, dy));
}

void BitmapData::logChange(const IntRect& r) {
    const IntRect area = r.intersection(rect());
    if (area.isEmpty()) {
        return;
    }
    ++_version;
    _changes[_version % CHANGE_LOG_SIZE] = {_version, area};
}

void BitmapData::markChanged(const IntRect& r) {
    if (isDisposed()) {
        return;
    }
    logChange(r);
    growContentBounds(r);
}

IntRect BitmapData::changedSince(uint64_t version) const {
    if (version >= _version) {
        return {};
    }
    if (_version - version > uint64_t(CHANGE_LOG_SIZE)) {
        return rect();
    }
    IntRect changed;
    for (uint64_t v = version + 1; v <= _version; ++v) {
        changed = changed.unite(_changes[v % CHANGE_LOG_SIZE].rect);
    }
    return changed;
}

void BitmapData::growContentBounds(const IntRect& r) {
    if (isDisposed()) {
        return;
    }
    _contentBounds = _contentBounds.unite(r.intersection(rect()));
}

} // namespace native
