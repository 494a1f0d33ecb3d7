#pragma once
// The size checks shared by the decoders, made from the header before any pixel memory is taken.

#include "platform/base/Expected.h"

#include <cstdint>
#include <string>

namespace image {

std::string sizeText(int64_t width, int64_t height);

// Whether a bitmap of this size may be made; why not, with ImageError::TooLarge.
platform::Status checkSize(int64_t width, int64_t height, int64_t maxPixels);

} // namespace image
