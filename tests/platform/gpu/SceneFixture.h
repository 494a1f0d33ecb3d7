#pragma once
// A headless Skyframe on SDL's software renderer, started, with helpers that build the small
// atlas the scenes cut their images from.

#include "HeadlessWindow.h"

#include "platform/gpu/Atlas.h"
#include "platform/gpu/Skyframe.h"

#include <memory>

namespace gpu::testkit {

// A 32 × 16 page:
//   "corner"  (0, 0, 16, 16): white, its top-left 8 × 8 quarter red, so turns and mirrors show;
//   "green"   (16, 0, 8, 8): solid green;
//   "trimmed" (24, 0, 8, 8): solid white, cut from a 16 × 16 frame at offset (4, 4).
std::shared_ptr<native::BitmapData> atlasPageBitmap();
Atlas makeAtlas(const TexturePtr& page);

struct Scene {
    Scene(int width, int height, int stageWidth = 0, int stageHeight = 0);

    // Renders one frame and reads it back.
    std::shared_ptr<native::BitmapData> frame();

    HeadlessWindow window;
    std::unique_ptr<Skyframe> skyframe;
};

} // namespace gpu::testkit
