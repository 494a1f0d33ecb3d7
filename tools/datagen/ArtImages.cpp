#include "tools/datagen/ArtImages.h"

namespace datagen {

std::vector<std::string> writeArtImages(const OutputFolder&, const std::filesystem::path&) { return {}; }

} // namespace datagen
