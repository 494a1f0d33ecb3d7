#pragma once
// Writes the texture atlases of every multiplier and their contact sheets.

#include "tools/datagen/OutputFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

// The captions' names come from "captions.txt" in `dataSource`, written with the fonts of
// `fontsFolder`. Returns one error text for each file that could not be made, and one for
// whatever the captions lack.
std::vector<std::string> writeAtlases(const OutputFolder& folder,
                                      const std::filesystem::path& dataSource,
                                      const std::filesystem::path& fontsFolder);

} // namespace datagen
