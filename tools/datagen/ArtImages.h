#pragma once
// Writes the outline drawings, backgrounds, stickers and launch images.

#include "tools/datagen/OutputFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

// Returns one error text for each file that could not be made.
std::vector<std::string> writeArtImages(const OutputFolder& folder,
                                        const std::filesystem::path& dataSource);

} // namespace datagen
