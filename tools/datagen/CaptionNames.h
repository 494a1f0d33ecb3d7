#pragma once
// The characters' names that the home screen's captions write, one locale a row, as the
// generator reads them from data-src/captions.txt before CaptionArt draws them letter by
// letter:
//
//     # A note: a row whose first non-blank character is '#'.
//     ru	Мосса	Тиббет
//
// A row is the locale, the lead character's name and the other character's name, split by
// tabs. Every unusable row (a missing name, a locale given twice, bytes that are not UTF-8, a
// name too long for a caption) is an error naming its row, and is left out.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

class CaptionNames {
public:
    // A caption shows one name on one line; a row past this is not a name.
    static constexpr std::size_t MAX_NAME_BYTES = 64;

    static CaptionNames parse(std::string_view text);
    // The file's rows; a file that cannot be read gives one error and no rows.
    static CaptionNames read(const std::filesystem::path& file);

    // The name of `character` ("mossa" or "tibbet") in `locale`; null when the rows hold none.
    const std::string* nameOrNull(std::string_view locale, std::string_view character) const;
    bool isEmpty() const { return _rows.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }

private:
    struct Row {
        std::string locale;
        std::string mossa;
        std::string tibbet;
    };

    std::string parseRow(std::string_view row);

    std::vector<Row> _rows;
    std::vector<std::string> _errors;
};

} // namespace datagen
