#pragma once
// Writes the locale files, data/loc/<locale>/locale.xml, from the texts under data-src/.

#include "tools/datagen/OutputFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

// Returns one error text for each file that could not be made.
std::vector<std::string> writeLocaleFiles(const OutputFolder& folder, const std::filesystem::path& dataSource);

} // namespace datagen
