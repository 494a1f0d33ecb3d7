/*
 * Turns tab-separated text into a table of caption names by locale, collecting complaints along
 * the way instead of stopping at the first. read() checks and loads a file and hands its text to
 * parse(), which passes the source rows to parseRow(). An empty string from parseRow() means the
 * row was stored; other text says why it was refused. parseRow() also uses the public lookup,
 * nameOrNull(), to spot a repeated locale.
 */
#include "tools/datagen/CaptionNames.h"

#include "tools/datagen/SourceRows.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace datagen {

namespace {

// Thirteen short rows; a file far past this is not the names file.
constexpr std::uintmax_t MAX_FILE_BYTES = 64 * 1024;

// The row's fields between tabs, each trimmed of blanks.
std::vector<std::string_view> fieldsOf(std::string_view row) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = row.find('\t');
        fields.push_back(trimmed(row.substr(0, tab)));
        // With no tab left, the substr above has already taken the whole rest. A row ending in a
        // tab gives an empty last field, which parseRow() refuses.
        if (tab == std::string_view::npos) {
            return fields;
        }
        row = row.substr(tab + 1);
    }
}

} // namespace

CaptionNames CaptionNames::parse(std::string_view text) {
    CaptionNames names;
    names._errors =
        forEachSourceRow(text, [&names](std::string_view row) { return names.parseRow(row); });
    return names;
}

CaptionNames CaptionNames::read(const std::filesystem::path& file) {
    CaptionNames names;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        names._errors.push_back("cannot read " + file.string() + ": " + ec.message());
        return names;
    }
    if (size > MAX_FILE_BYTES) {
        names._errors.push_back(file.string() + " is larger than " +
                                std::to_string(MAX_FILE_BYTES) + " bytes");
        return names;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A failed open sets the fail bit without the end-of-file bit, so it is reported here and not
    // parsed as an empty text.
    if (!in.good() && !in.eof()) {
        names._errors.push_back("cannot read " + file.string());
        return names;
    }
    names = parse(text);
    for (std::string& error : names._errors) {
        error = file.filename().string() + " " + error;
    }
    return names;
}

// The pointer leads into _rows, so it holds only while this object lives and its rows stay
// unchanged.
const std::string* CaptionNames::nameOrNull(std::string_view locale,
                                            std::string_view character) const {
    const auto found = std::find_if(_rows.begin(), _rows.end(),
                                    [locale](const Row& r) { return r.locale == locale; });
    if (found == _rows.end()) {
        return nullptr;
    }
    if (character == "mossa") {
        return &found->mossa;
    }
    return character == "tibbet" ? &found->tibbet : nullptr;
}

std::string CaptionNames::parseRow(std::string_view row) {
    if (!isUtf8(row)) {
        return "bytes that are not UTF-8";
    }
    const std::vector<std::string_view> fields = fieldsOf(row);
    if (fields.size() != 3 ||
        std::any_of(fields.begin(), fields.end(), [](std::string_view f) { return f.empty(); })) {
        return "not a locale and two names split by tabs";
    }
    // The limit counts bytes, not letters: Cyrillic takes two bytes a letter in UTF-8, so 64 bytes
    // hold 32 such letters.
    if (fields[1].size() > MAX_NAME_BYTES || fields[2].size() > MAX_NAME_BYTES) {
        return "a name longer than " + std::to_string(MAX_NAME_BYTES) + " bytes";
    }
    // Every stored row yields a non-null "mossa" name, so this finds any earlier row of the
    // locale; the first one stays.
    if (nameOrNull(fields[0], "mossa") != nullptr) {
        return "a second row for " + std::string(fields[0]);
    }
    _rows.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
    return {};
}

} // namespace datagen
