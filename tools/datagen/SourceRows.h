#pragma once
// What the readers of the hand-written sources under data-src/ share: blanks trimmed the same
// way, one rule for well-formed UTF-8 (the text engine's), and the walk over a file's rows that
// skips blank rows and "#" comments and numbers each error by its row.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

std::string_view trimmed(std::string_view text);

bool isUtf8(std::string_view text);

// Hands every row that is neither blank nor a comment to `parseRow`, which returns an error or
// "". The errors come back as "row <n>: <error>", rows counted from 1.
std::vector<std::string>
forEachSourceRow(std::string_view text,
                 const std::function<std::string(std::string_view row)>& parseRow);

} // namespace datagen
