#pragma once
// The record in which a tool says what kind of layer it wants from the surface's layer factory.
// Every tool owns one and changes its fields when it is built; the surface reads it whenever
// the tool asks for a layer. The settings apply only to a layer the factory creates: a layer
// handed out again keeps its own.

#include "platform/native/Bitmap.h"

#include <cstdint>
#include <string>

namespace sketchwell {

struct LayerOptions {
    // The depth in which the layer is wanted; -1 is the highest depth that exists at the time.
    int32_t depth = 0;
    // False: the depth's top layer serves.
    bool needsNewLayer = true;
    bool selectable = false;
    native::PixelSnapping snapping = native::PixelSnapping::Never;
    bool smooth = false;
    uint32_t transparentColor = 0;
    std::string drawQuality = "medium";
    bool graphicContainerVisibility = true;
    bool interactive = false;
};

} // namespace sketchwell
