#pragma once
// The outline drawings a child colours in and the background pictures painted under the
// canvas. ArtImages renders each entry at every folder's scale; the drawing code works in stage
// units, over DRAWING_SIZE for the drawings and BACKGROUND_SIZE for the backgrounds.

#include "tools/datagen/ArtPainter.h"

#include <span>
#include <string_view>

namespace datagen {

struct ArtPicture {
    std::string_view file; // under the graphics folder
    void (*draw)(ArtPainter&);
};

// Transparent PNGs of black outlines (the first is the blank page).
std::span<const ArtPicture> artDrawings();
// Opaque full-colour scenes, written as JPEG.
std::span<const ArtPicture> artBackgrounds();

} // namespace datagen
