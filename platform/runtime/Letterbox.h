#pragma once
// Where a picture of a fixed aspect lies in a window of another size: as large as fits, centred,
// with bars on the two sides the picture does not reach.

#include "platform/gpu/Geometry.h"

namespace runtime {

// The largest rectangle of `pictureWidth` : `pictureHeight` inside an output of that many
// pixels, centred; the whole output when either size is not positive.
gpu::IntRect letterbox(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight);

} // namespace runtime
