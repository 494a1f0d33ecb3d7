#pragma once
// The GPU layer measures in the same units and with the same value types as the native layer:
// stage units, rectangles whose right and bottom edges are outside, and 2D affine matrices.

#include "platform/native/Geometry.h"

namespace gpu {

using Point = native::Point;
using Rectangle = native::Rectangle;
using IntRect = native::IntRect;
using Matrix = native::Matrix;

} // namespace gpu
