/*
 * Splits a source text into rows and trims or checks text for the code that parses them.
 */
#include "tools/datagen/SourceRows.h"

#include "platform/text/HtmlMarkup.h"

namespace datagen {

namespace {

// The carriage return counts as a blank, so a row from a file with Windows line ends can still be
// empty.
constexpr std::string_view BLANKS = " \t\r";

} // namespace

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    // Both positions are inclusive, hence the 1: "  ab " gives 3 - 2 + 1 = 2 characters.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool isUtf8(std::string_view text) {
    return !text::firstInvalidUtf8(text).has_value();
}

std::vector<std::string>
forEachSourceRow(std::string_view text,
                 const std::function<std::string(std::string_view row)>& parseRow) {
    std::vector<std::string> errors;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view row = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before the skip, so blank and comment rows keep their numbers.
        ++number;
        if (trimmed(row).empty() || trimmed(row).starts_with('#')) {
            continue;
        }
        // The parser gets the row untrimmed.
        const std::string error = parseRow(row);
        if (!error.empty()) {
            errors.push_back("row " + std::to_string(number) + ": " + error);
        }
    }
    return errors;
}

} // namespace datagen
