/*
 * Fits a fixed-aspect picture into an output by the smaller of the two axis ratios.
 */
#include "platform/runtime/Letterbox.h"

#include <cmath>

namespace runtime {

gpu::IntRect letterbox(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight) {
    if (outputWidth <= 0 || outputHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) {
        return {0, 0, outputWidth, outputHeight};
    }
    // A 400 by 300 picture in 1000 by 600 gives min(2.5, 2) = 2, so 800 by 600 at x = 100.
    const double scale =
        std::min(double(outputWidth) / pictureWidth, double(outputHeight) / pictureHeight);
    const int width = int(std::lround(pictureWidth * scale));
    const int height = int(std::lround(pictureHeight * scale));
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

} // namespace runtime
