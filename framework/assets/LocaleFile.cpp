/*
 * Reads a locale file into ordered entries plus an index by id. `read` checks the file on disk and
 * hands its bytes to `parse`, which tests size, encoding, syntax and root in turn and returns at
 * the first failure. Only then does `readEntries` collect the children, passing each usable one to
 * `add` and each problem to `note`. Entry texts stay strings; `seconds` converts one when it is
 * asked for.
 */
#include "framework/assets/LocaleFile.h"

#include "platform/runtime/File.h"
#include "platform/text/HtmlMarkup.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <system_error>

namespace assets {

namespace {

constexpr std::string_view ROOT_NAME = "locale";
constexpr std::string_view TEXT_ELEMENT = "txt";
constexpr std::string_view SECONDS_ELEMENT = "snd";
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// Appends what pugixml prints to a string.
class StringWriter : public pugi::xml_writer {
public:
    // Keeps a reference, so the string must outlive the writer; printed chunks are appended after
    // whatever it already holds.
    explicit StringWriter(std::string& out) : _out(out) {}
    void write(const void* data, std::size_t size) override {
        _out.append(static_cast<const char*>(data), size);
    }

private:
    std::string& _out;
};

// The entry's text as written: its plain and CDATA data, and any markup that was not wrapped in
// CDATA written back out as it stood.
std::string characterData(const pugi::xml_node& element) {
    std::string text;
    for (const auto& child : element.children()) {
        const auto type = child.type();
        // For `Hi <b>you</b>` the plain part adds "Hi " and the element branch adds "<b>you</b>",
        // giving one string in document order. Other node types add nothing.
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            text += child.value();
        } else if (type == pugi::node_element) {
            StringWriter writer(text);
            // Raw format adds no indentation or line breaks, which would otherwise become part of
            // the text.
            child.print(writer, "", pugi::format_raw | pugi::format_no_declaration);
        }
    }
    return text;
}

std::size_t countElements(const pugi::xml_node& parent) {
    std::size_t count = 0;
    for (const auto& child : parent.children()) {
        count += child.type() == pugi::node_element ? 1 : 0;
    }
    return count;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Blank text must return here: `npos` as a start position would make `substr` throw.
    if (first == std::string_view::npos) {
        return {};
    }
    // For " 2.3 " the first kept position is 1 and the last is 3, so the length is 3 - 1 + 1 = 3.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

LocaleFile LocaleFile::failed(LocaleFileError error, std::string message) {
    LocaleFile file;
    file._error = error;
    file._message = std::move(message);
    return file;
}

LocaleFile LocaleFile::read(const std::filesystem::path& path, std::size_t maxBytes) {
    const std::string name = path.string();
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    // An error from `exists` itself is not taken as a missing file; it falls through to
    // `file_size`, which then reports why the path can't be examined.
    if (!ec && !exists) {
        return failed(LocaleFileError::Missing, "Locale file " + name + " does not exist");
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        return failed(LocaleFileError::Unreadable,
                      "Cannot read locale file " + name + ": " + ec.message());
    }
    // Checking the size first lets an oversized file be reported as `TooLarge`; a failure in the
    // read below is reported as `Unreadable`.
    if (size > maxBytes) {
        return failed(LocaleFileError::TooLarge, "Locale file " + name + " is larger than " +
                                                     std::to_string(maxBytes) + " bytes");
    }
    // The limit is passed again because the file may grow between the size check and the read.
    const auto result = runtime::readFile(runtime::File(path), maxBytes);
    if (!result.isOk()) {
        return failed(LocaleFileError::Unreadable, result.error().message());
    }
    const std::string_view xml(reinterpret_cast<const char*>(result->data()), result->size());
    // Entries own their strings, so nothing in the returned file refers to the read buffer.
    return parse(xml, name, maxBytes);
}

LocaleFile LocaleFile::parse(std::string_view xml, std::string_view sourceName,
                             std::size_t maxBytes) {
    const std::string name(sourceName);
    if (xml.size() > maxBytes) {
        return failed(LocaleFileError::TooLarge, "Locale file " + name + " is larger than " +
                                                     std::to_string(maxBytes) + " bytes");
    }
    // The mark is removed before the checks below, so the byte positions in their messages count
    // from the text after it.
    if (xml.starts_with(UTF8_BOM)) {
        xml.remove_prefix(UTF8_BOM.size());
    }
    // Must come before the XML parser, which is told the encoding and does not validate the byte
    // sequences itself.
    if (const auto at = text::firstInvalidUtf8(xml)) {
        return failed(LocaleFileError::NotUtf8,
                      "Locale file " + name + " is not UTF-8 (byte " + std::to_string(*at) + ")");
    }
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        return failed(LocaleFileError::Malformed,
                      "Locale file " + name + " is not well-formed XML (" + parsed.description() +
                          " at byte " + std::to_string(parsed.offset) + ")");
    }
    const auto root = document.document_element();
    if (!root) {
        return failed(LocaleFileError::Malformed, "Locale file " + name + " has no root element");
    }
    // pugixml accepts several top-level elements, and `document_element` returns just the first,
    // so the others would be ignored silently without this count.
    if (countElements(document) > 1) {
        return failed(LocaleFileError::Malformed,
                      "Locale file " + name + " has more than one root element");
    }
    if (std::string_view(root.name()) != ROOT_NAME) {
        return failed(LocaleFileError::WrongRoot, "Locale file " + name +
                                                      " has the root element <" + root.name() +
                                                      ">, not <locale>");
    }

    LocaleFile file;
    file.readEntries(root);
    return file;
}

void LocaleFile::readEntries(const pugi::xml_node& root) {
    for (const auto& element : root.children()) {
        // Stray text between the entries is passed over without a note, unlike an unknown element.
        if (element.type() != pugi::node_element) {
            continue;
        }
        const std::string_view elementName = element.name();
        const bool isText = elementName == TEXT_ELEMENT;
        if (!isText && elementName != SECONDS_ELEMENT) {
            note("Skipped the unknown element <" + std::string(elementName) + ">");
            continue;
        }
        LocaleEntry entry;
        // pugixml gives an empty string for an absent attribute, so a missing id and an empty one
        // both end in the check below.
        entry.id = element.attribute("id").value();
        if (entry.id.empty()) {
            note("Skipped a <" + std::string(elementName) + "> without an id");
            continue;
        }
        entry.kind = isText ? LocaleEntry::Kind::Text : LocaleEntry::Kind::Seconds;
        // The comparison is exact: "HTML" or any other type leaves the entry plain, with no note.
        entry.isHtml = std::string_view(element.attribute("type").value()) == "html";
        entry.text = characterData(element);
        add(std::move(entry));
    }
}

void LocaleFile::note(std::string line) {
    if (_notes.size() < MAX_NOTES) {
        _notes.push_back(std::move(line));
    } else if (_notes.size() == MAX_NOTES) {
        _notes.push_back("Skipped more entries");
    }
}

void LocaleFile::add(LocaleEntry entry) {
    // The first entry with an id wins, whichever element each came from: `txt` and `snd` share one
    // set of ids.
    if (_indexById.contains(entry.id)) {
        note("Skipped a second entry with the id " + entry.id);
        return;
    }
    // The size before the push is the position the entry is about to take. This must precede the
    // move below, which leaves `entry.id` unusable as a key.
    _indexById.emplace(entry.id, _entries.size());
    _entries.push_back(std::move(entry));
}

const LocaleEntry* LocaleFile::find(std::string_view id) const {
    const auto it = _indexById.find(id);
    // Points into the entry list, so it is valid only while this LocaleFile lives and is not
    // assigned to or moved from.
    return it == _indexById.end() ? nullptr : &_entries[it->second];
}

std::optional<double> LocaleFile::seconds(std::string_view id) const {
    const auto* entry = find(id);
    if (entry == nullptr) {
        return std::nullopt;
    }
    // The view borrows the stored entry's text. The entry's kind is not checked, so a `txt` entry
    // holding a number converts too.
    const auto text = trimmed(entry->text);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2.3" gives 2.3, while "2.3s" stops before the end and is refused. `from_chars` also reads
    // "inf" and "nan", so the finite check is needed; blank text fails as no number at all.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace assets
