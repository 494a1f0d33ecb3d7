#pragma once
// One picture of every generated content image, small, for a person checking the artwork at a
// glance: the drawings on white, the backgrounds, the stickers and a launch image. The data
// generator writes it beside the application folder, never into it.

#include "platform/native/BitmapData.h"

#include <memory>

namespace datagen {

std::shared_ptr<native::BitmapData> drawArtContactSheet();

} // namespace datagen
