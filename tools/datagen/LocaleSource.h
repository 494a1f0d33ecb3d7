#pragma once
// The hand-written texts of one locale, as writeLocaleFiles reads them from
// data-src/locale/<locale>.txt before it writes that locale's file. The format is made for
// translators, not for a parser:
//
//     # A comment: a line whose first non-blank character is '#'.
//     [opt_home]
//     Home
//     [help_page_01]
//     Which friend would you like to paint with today?<br/>
//     Tap <font color="#CC0000">Mossa</font> or <font color="#CC0000">Tibbet</font>!
//
// A line "[id]" opens an entry; the lines up to the next one are its text. Each line is
// trimmed at both ends and blank lines at both ends of a text are dropped, so a text may be
// indented freely; lines in between are kept, joined by "\n". Every problem found (text
// before the first entry, a broken header, an id given twice, an empty text, bytes that are not
// UTF-8) is an error naming its line; what the entries hold is for the caller to judge.

#include <string>
#include <string_view>
#include <vector>

namespace datagen {

class LocaleSource {
public:
    struct Entry {
        std::string id;
        std::string text;
        int line = 0; // the line of the entry's header, counted from 1
    };

    static LocaleSource parse(std::string_view source);

    bool isOk() const { return _errors.empty(); }
    // One line each, such as "line 12: [opt_home] is given twice".
    const std::vector<std::string>& errors() const { return _errors; }
    // The entries in source order.
    const std::vector<Entry>& entries() const { return _entries; }
    // The entry with this id; null when the source holds none.
    const Entry* findOrNull(std::string_view id) const;

private:
    void addLine(std::string_view line, int number);
    void openEntry(std::string_view line, int number);
    void closeEntry();
    void error(int line, std::string text);

    // Where the reading stands: before the first header, in an entry, or past a header that
    // was refused, whose lines are passed over.
    enum class Place : unsigned char { BeforeFirst, InEntry, PastRefused };

    std::vector<Entry> _entries;
    std::vector<std::string> _errors;
    std::vector<std::string> _openLines; // the lines of the entry being read
    Place _place = Place::BeforeFirst;
};

} // namespace datagen
