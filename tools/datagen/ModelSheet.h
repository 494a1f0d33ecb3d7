#pragma once
// The characters' model sheet, for a person checking at a glance that Mossa and Tibbet look the
// same everywhere: each from the front in the poses the app uses, straight from their pen, side
// by side with the atlas frames, the drawing, sticker and launch image, and one frame of each
// clip that shows them; then the done room's three friends. The data generator writes it beside
// the application folder ("contact/characters.png"), never into it.

#include "tools/datagen/OutputFolder.h"

#include "platform/native/BitmapData.h"

#include <memory>
#include <string>
#include <vector>

namespace datagen {

std::shared_ptr<native::BitmapData> drawModelSheet();

// Writes the sheet beside the application folder of `folder`; the errors, if any.
std::vector<std::string> writeModelSheet(const OutputFolder& folder);

} // namespace datagen
