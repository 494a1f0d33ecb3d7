#pragma once
// A review sheet of one code-drawn clip: a row of its frames, from the first to the last, with
// every clip nested in it moved along in step, so a person sees at a glance how it plays. The
// frames share one scale, so growth and movement show as they are.

#include "app/assets/clips/ClipCatalogue.h"
#include "platform/native/BitmapData.h"

#include <memory>

namespace clipsheet {

// At most this many frames are shown; longer clips show evenly spread samples.
constexpr int MAX_SAMPLES = 12;

std::shared_ptr<native::BitmapData> drawClipContactSheet(const app::ClipEntry& entry);

} // namespace clipsheet
