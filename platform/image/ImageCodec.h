#pragma once
// Reading and writing image files: PNG and JPEG bytes to and from native bitmaps.
//
// Everything read here comes from outside, so nothing is trusted: a missing, empty, truncated,
// corrupt or oversized file gives an error (with its ImageError code) and no bitmap, never an
// exception or a crash. The size limit is checked from the header, before any pixel memory is
// taken. The image loader (ImageLoader) and screenshots build on these functions.
//
// Decoded bitmaps are premultiplied like every native bitmap: transparent for a PNG with an
// alpha channel or a transparent colour, opaque otherwise and for every JPEG.

#include "platform/base/Expected.h"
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

// The code of a failed read or decode (platform::Error::code<ImageError>()).
enum class ImageError : uint8_t {
    None,
    Unreadable,    // the file could not be opened or read
    Empty,         // zero bytes
    UnknownFormat, // neither PNG nor JPEG
    Corrupt,       // bad or truncated data
    TooLarge,      // over the pixel limit (or the file-size limit)
    OutOfMemory,
};

// The decoded bitmap (never null), or why there is none, with its ImageError code.
using DecodeResult = platform::Expected<std::shared_ptr<native::BitmapData>>;
// The encoded bytes (never empty), or why there are none.
using EncodeResult = platform::Expected<std::vector<uint8_t>>;
// The file's bytes (never empty), or why there are none, with its ImageError code.
using ReadResult = platform::Expected<std::vector<uint8_t>>;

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
// Writes bytes to a file, replacing it.
platform::Status writeFile(const std::string& path, std::span<const uint8_t> bytes);
// Encodes and writes a PNG.
platform::Status writePngFile(const native::BitmapData& bitmap, const std::string& path);

} // namespace image
