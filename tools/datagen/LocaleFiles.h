#pragma once
// Writes the locale files, data/loc/<locale>/locale.xml, from the texts under data-src/: for
// each locale that ships files, data-src/locale/<locale>.txt (the format is LocaleSource's),
// turned into the file by LocaleXml. A locale whose texts are missing or faulty gets no file
// and its errors are reported; the others are written all the same.

#include "tools/datagen/OutputFolder.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

// The locales that ship a locale file. "zh-HK" is supported but ships none of its own.
std::span<const std::string_view> localesWithFiles();

// Where a locale's file lies under the application folder.
std::filesystem::path localeFileOf(std::string_view locale);

// Returns one error text for each file that could not be made.
std::vector<std::string> writeLocaleFiles(const OutputFolder& folder,
                                          const std::filesystem::path& dataSource);

} // namespace datagen
