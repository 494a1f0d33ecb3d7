// PNG through libpng's simplified interface, which keeps its own error recovery inside libpng:
// no jump ever crosses our frames, and failures come back as a return value and a message.

#include "platform/image/ImageCodec.h"
#include "platform/image/ImageLimits.h"

#include "platform/native/PixelKernels.h"

#include <png.h>

#include <bit>
#include <cstring>
#include <new>

namespace image {

namespace {

static_assert(std::endian::native == std::endian::little,
              "BGRA bytes are the ARGB32 words of a native bitmap only on a little-endian machine");

// Frees whatever libpng still holds for an image, on every path out.
class PngImage {
public:
    PngImage() {
        // libpng expects a zeroed structure with the version filled in before the first call.
        std::memset(&_image, 0, sizeof _image);
        _image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&_image); }
    // A copy would share libpng's internal state and free it twice.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image* get() { return &_image; }
    png_image* operator->() { return &_image; }
    std::string message() const { return std::string("PNG: ") + _image.message; }

private:
    png_image _image;
};

} // namespace

DecodeResult decodePng(std::span<const uint8_t> bytes, int64_t maxPixels) {
    if (bytes.empty()) {
        return platform::Error(ImageError::Empty, "empty file");
    }
    PngImage image;
    if (png_image_begin_read_from_memory(image.get(), bytes.data(), bytes.size()) == 0) {
        return platform::Error(ImageError::Corrupt, image.message());
    }
    const int width = int(image->width), height = int(image->height);
    if (platform::Status size = checkSize(image->width, image->height, maxPixels); !size.isOk()) {
        return size.error();
    }
    // Must be read before the format is overwritten, since PNG_FORMAT_BGRA itself carries the
    // alpha flag.
    const bool hasAlpha = (image->format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image->format = PNG_FORMAT_BGRA;
    std::shared_ptr<native::BitmapData> bitmap;
    try {
        bitmap = native::BitmapData::create(width, height, hasAlpha, 0);
    } catch (const std::bad_alloc&) {
        return platform::Error(ImageError::OutOfMemory,
                               "out of memory for a " + sizeText(width, height) + " image");
    }
    // The stride counts components, four a pixel: a width of 100 gives 400. On failure the partly
    // filled bitmap is dropped with its last reference.
    if (png_image_finish_read(image.get(), nullptr, bitmap->pixels(), width * 4, nullptr) == 0) {
        return platform::Error(ImageError::Corrupt, image.message());
    }
    // libpng delivers straight colours, so a red of 255 at alpha 128 becomes about 128 here.
    // Without an alpha channel libpng fills in 255, and the colours already hold.
    if (hasAlpha) {
        for (int y = 0; y < height; ++y) {
            uint32_t* row = bitmap->pixels() + size_t(y) * size_t(width);
            native::kernels::premultiplyRow(row, row, width);
        }
    }
    // The pixels were written through the raw pointer, so the bitmap has to be told.
    bitmap->markChanged(bitmap->rect());
    return bitmap;
}

EncodeResult encodePng(const native::BitmapData& bitmap) {
    if (bitmap.isDisposed()) {
        return platform::Error("PNG: the bitmap is released");
    }
    const int width = bitmap.width(), height = bitmap.height();
    const size_t count = size_t(width) * size_t(height);
    PngImage image;
    image->width = png_uint_32(width);
    image->height = png_uint_32(height);
    // Straight colours, as PNG stores them; an opaque bitmap leaves its alpha out.
    std::vector<uint32_t> straight(count);
    // The rows lie back to back, so the whole bitmap is converted as one long row, into a copy
    // that leaves the const source untouched.
    native::kernels::unpremultiplyRow(straight.data(), bitmap.pixels(), int(count));
    std::vector<uint8_t> packed;
    // Points into `straight` or `packed`; both live until the function returns, past the two
    // writes below.
    const void* pixels = straight.data();
    if (bitmap.transparent()) {
        image->format = PNG_FORMAT_BGRA;
    } else {
        image->format = PNG_FORMAT_BGR;
        packed.resize(count * 3);
        for (size_t i = 0; i < count; ++i) {
            // 0xFF112233 becomes the bytes 33 22 11: blue, green, red, with the alpha dropped.
            packed[3 * i] = uint8_t(straight[i]);
            packed[3 * i + 1] = uint8_t(straight[i] >> 8);
            packed[3 * i + 2] = uint8_t(straight[i] >> 16);
        }
        pixels = packed.data();
    }
    png_alloc_size_t size = 0;
    // With a null buffer libpng only works out the size; the second call writes into a buffer that
    // long. A row stride of 0 means tightly packed rows, which fits both formats.
    if (png_image_write_to_memory(image.get(), nullptr, &size, 0, pixels, 0, nullptr) == 0) {
        return platform::Error(image.message());
    }
    std::vector<uint8_t> bytes(size);
    if (png_image_write_to_memory(image.get(), bytes.data(), &size, 0, pixels, 0, nullptr) == 0) {
        return platform::Error(image.message());
    }
    bytes.resize(size);
    return bytes;
}

} // namespace image
