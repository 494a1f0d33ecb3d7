#pragma once
// Labels for the review sheets that the tools write beside the build: a 3 x 5 pixel font drawn
// by hand, so the sheets need no system fonts and read the same everywhere. Lower-case letters,
// digits, '_' and '-'; upper-case letters are drawn as lower-case ones, anything else as a gap.

#include "platform/native/BitmapData.h"

#include <string>

namespace contact {

// Draws `text` with its top-left corner at (x, y), each font pixel `scale` pixels square.
void drawLabel(native::BitmapData& sheet, const std::string& text, int x, int y, int scale);

// The width in pixels that drawLabel takes for `text`.
int labelWidth(const std::string& text, int scale);

} // namespace contact
