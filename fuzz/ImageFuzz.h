#pragma once
// What the PNG and JPEG targets share: a decoded bitmap has the size its result promises, and
// a small one goes through the encoder and the decoder again.

#include "fuzz/FuzzCheck.h"
#include "platform/image/ImageCodec.h"

namespace fuzz {

// Larger pictures are refused from their header; the limit keeps the fuzzer's runs quick.
inline constexpr std::int64_t MAX_PIXELS = std::int64_t(1) << 20;
// Pictures up to this many pixels are encoded and decoded again.
inline constexpr std::int64_t ROUND_TRIP_PIXELS = 64 * 64;

// The bitmap of a decode that succeeded, null for one that failed (which must say why).
inline const native::BitmapData* checkDecoded(const image::DecodeResult& result) {
    if (!result.isOk()) {
        FUZZ_CHECK(result.error().code<image::ImageError>() != image::ImageError::None);
        return nullptr;
    }
    const native::BitmapData* bitmap = result->get();
    FUZZ_CHECK(bitmap != nullptr && bitmap->width() > 0 && bitmap->height() > 0);
    FUZZ_CHECK(std::int64_t(bitmap->width()) * bitmap->height() <= MAX_PIXELS);
    return bitmap;
}

inline bool isSmall(const native::BitmapData& bitmap) {
    return std::int64_t(bitmap.width()) * bitmap.height() <= ROUND_TRIP_PIXELS;
}

} // namespace fuzz
