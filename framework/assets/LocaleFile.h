#pragma once
// One locale's texts and timing values, read from its locale file. The asset service reads the
// file of the active locale as part of the locale asset group and hands its entries to the
// views by id; each view chooses how to read an entry (plain, HTML, raw).
//
// The file is UTF-8 XML under a root element `locale`, whose children are
//     <txt id="opt_home"><![CDATA[Home]]></txt>
//     <txt id="help_page_01" type="html"><![CDATA[...]]></txt>
//     <snd id="home_vo_trigger_01">2.3</snd>
// with comments between them. Everything here comes from outside, so nothing is trusted: a
// missing, unreadable, oversized, badly encoded or malformed file gives a LocaleFile with an
// error, a message for the log and no entries, never an exception. Problems that spoil one
// entry only (no id, an unknown element, a repeated id) skip that entry and leave a note.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
} // namespace pugi

namespace assets {

struct LocaleEntry {
    enum class Kind : uint8_t { Text, Seconds }; // a `txt` or a `snd` element

    std::string id;
    Kind kind = Kind::Text;
    bool isHtml = false; // type="html"
    // The character data as written: CDATA as it stands, entities of plain data resolved.
    std::string text;
};

enum class LocaleFileError : uint8_t {
    None,
    Missing,    // no file at the path
    Unreadable, // it could not be opened or read
    TooLarge,   // over the size limit
    NotUtf8,    // a byte sequence that is not UTF-8
    Malformed,  // not well-formed XML
    WrongRoot,  // well-formed, but its root is not `locale`
};

class LocaleFile {
public:
    // Locale files hold a few kilobytes of text; anything near this is not one.
    static constexpr std::size_t MAX_BYTES = std::size_t(4) * 1024 * 1024;
    static constexpr std::size_t MAX_NOTES = 20;

    LocaleFile() = default;

    static LocaleFile read(const std::filesystem::path& path, std::size_t maxBytes = MAX_BYTES);
    // `sourceName` names the text in messages (the path it came from).
    static LocaleFile parse(std::string_view xml, std::string_view sourceName = "locale file",
                            std::size_t maxBytes = MAX_BYTES);

    bool isOk() const { return _error == LocaleFileError::None; }
    LocaleFileError error() const { return _error; }
    // Why it failed, naming the source; empty when it did not.
    const std::string& message() const { return _message; }
    // Entries skipped from a file that was read, one line each; past MAX_NOTES, one last line
    // says that more were skipped.
    const std::vector<std::string>& notes() const { return _notes; }

    // The entries in file order.
    const std::vector<LocaleEntry>& entries() const { return _entries; }
    // The entry with this id; null when the file holds none.
    const LocaleEntry* find(std::string_view id) const;
    // The entry's text as a number of seconds ("2.3", blanks around it allowed); empty when
    // there is no such entry or its text is not a finite number of at least 0.
    std::optional<double> seconds(std::string_view id) const;

private:
    static LocaleFile failed(LocaleFileError error, std::string message);
    void readEntries(const pugi::xml_node& root);
    void add(LocaleEntry entry);
    void note(std::string line);

    LocaleFileError _error = LocaleFileError::None;
    std::string _message;
    std::vector<std::string> _notes;
    std::vector<LocaleEntry> _entries;
    std::map<std::string, std::size_t, std::less<>> _indexById;
};

} // namespace assets
