#pragma once
// Writes the spoken lines, data/loc/<locale>/snd/voice/, from the lines under data-src/.

#include "tools/datagen/OutputFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

// Returns one error text for each file that could not be made.
std::vector<std::string> writeVoiceLines(const OutputFolder& folder, const std::filesystem::path& dataSource);

} // namespace datagen
