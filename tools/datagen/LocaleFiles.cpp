#include "tools/datagen/LocaleFiles.h"

namespace datagen {

std::vector<std::string> writeLocaleFiles(const OutputFolder&, const std::filesystem::path&) { return {}; }

} // namespace datagen
