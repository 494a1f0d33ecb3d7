#include "tools/datagen/VoiceLines.h"

namespace datagen {

std::vector<std::string> writeVoiceLines(const OutputFolder&, const std::filesystem::path&) { return {}; }

} // namespace datagen
