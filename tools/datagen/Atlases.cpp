#include "tools/datagen/Atlases.h"

namespace datagen {

std::vector<std::string> writeAtlases(const OutputFolder&, const std::filesystem::path&) { return {}; }

} // namespace datagen
