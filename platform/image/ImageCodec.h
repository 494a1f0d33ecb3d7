#pragma once
// Reading and writing image files: PNG and JPEG bytes to and from native bitmaps.
//
// Everything read here comes from outside, so nothing is trusted: a missing, empty, truncated,
// corrupt or oversized file gives a result with a clear error and no bitmap, never an
// exception or a crash. The size limit is checked from the header, before any pixel memory is
// taken. The image loader (ImageLoader) and screenshots build on these functions.
//
// Decoded bitmaps are premultiplied like every native bitmap: transparent for a PNG with an
// alpha channel or a transparent colour, opaque otherwise and for every JPEG.

#include "platform/native/BitmapData.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace image {

// 8192 x 8192 pixels: 256 MiB of pixels, far beyond any picture or art the app shows.
constexpr int64_t DEFAULT_MAX_PIXELS = int64_t(8192) * 8192;
// Files are read whole; nothing the app reads comes near this.
constexpr size_t MAX_FILE_BYTES = size_t(256) * 1024 * 1024;
constexpr int DEFAULT_JPEG_QUALITY = 90;

enum class ImageError : uint8_t {
    None,
    Unreadable,    // the file could not be opened or read
    Empty,         // zero bytes
    UnknownFormat, // neither PNG nor JPEG
    Corrupt,       // bad or truncated data
    TooLarge,      // over the pixel limit (or the file-size limit)
    OutOfMemory,
};

struct DecodeResult {
    std::shared_ptr<native::BitmapData> bitmap; // null on failure
    ImageError error = ImageError::None;
    std::string message; // why it failed, for the log

    bool ok() const { return bitmap != nullptr; }
};

struct EncodeResult {
    std::vector<uint8_t> bytes; // empty on failure
    std::string message;

    bool ok() const { return !bytes.empty(); }
};

struct ReadResult {
    std::vector<uint8_t> bytes;
    ImageError error = ImageError::None;
    std::string message;
};

// Decoding picks the format from the first bytes, whatever the file is named.
DecodeResult decodeImage(std::span<const uint8_t> bytes, int64_t maxPixels = DEFAULT_MAX_PIXELS);
DecodeResult decodeImageFile(const std::string& path, int64_t maxPixels = DEFAULT_MAX_PIXELS);
DecodeResult decodePng(std::span<const uint8_t> bytes, int64_t maxPixels = DEFAULT_MAX_PIXELS);
DecodeResult decodeJpeg(std::span<const uint8_t> bytes, int64_t maxPixels = DEFAULT_MAX_PIXELS);

// Unpremultiplied RGBA (RGB for an opaque bitmap).
EncodeResult encodePng(const native::BitmapData& bitmap);
// A JPEG has no alpha: the picture is composited over an opaque `background` (RGB) first.
// `quality` is clamped to 1..100.
EncodeResult encodeJpeg(const native::BitmapData& bitmap, int quality = DEFAULT_JPEG_QUALITY,
                        uint32_t background = 0xFFFFFF);

// A whole file, at most `maxBytes`; an empty file is an error.
ReadResult readFile(const std::string& path, size_t maxBytes = MAX_FILE_BYTES);
// Writes bytes to a file, replacing it; returns the error message, empty on success.
std::string writeFile(const std::string& path, std::span<const uint8_t> bytes);
// Encodes and writes a PNG; returns the error message, empty on success.
std::string writePngFile(const native::BitmapData& bitmap, const std::string& path);

} // namespace image
