#pragma once
// Writes the texture atlases of every multiplier and their contact sheets.

#include "tools/datagen/OutputFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

// Returns one error text for each file that could not be made.
std::vector<std::string> writeAtlases(const OutputFolder& folder, const std::filesystem::path& dataSource);

} // namespace datagen
