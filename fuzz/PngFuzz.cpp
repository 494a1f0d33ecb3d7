// PNG bytes from outside: a decode succeeds with a bitmap of the promised size or fails with its
// code, and a small bitmap written as PNG reads back pixel for pixel.

#include "fuzz/Checksums.h"
#include "fuzz/ImageFuzz.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    fuzz::fixPngChecksums(bytes);
    const image::DecodeResult decoded = image::decodePng(bytes, fuzz::MAX_PIXELS);
    const native::BitmapData* bitmap = fuzz::checkDecoded(decoded);
    if (bitmap == nullptr || !fuzz::isSmall(*bitmap)) {
        return 0;
    }
    const image::EncodeResult encoded = image::encodePng(*bitmap);
    FUZZ_CHECK(encoded.isOk() && !encoded->empty());
    const image::DecodeResult again = image::decodePng(encoded.value(), fuzz::MAX_PIXELS);
    const native::BitmapData* back = fuzz::checkDecoded(again);
    FUZZ_CHECK(back != nullptr);
    FUZZ_CHECK(back->width() == bitmap->width() && back->height() == bitmap->height());
    const std::size_t count = std::size_t(bitmap->width()) * std::size_t(bitmap->height());
    FUZZ_CHECK(std::equal(bitmap->pixels(), bitmap->pixels() + count, back->pixels()));
    return 0;
}
