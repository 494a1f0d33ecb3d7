/*
 * Reads the source line by line as a small state machine. Each line is checked, trimmed and then
 * skipped, taken as a header or gathered as text, depending on where the reading stands. A header
 * closes the entry before it and the end of the input closes the last one; only then are the
 * gathered lines joined into the entry's text. An error does not stop the reading, so one pass can
 * report several.
 */
#include "tools/datagen/LocaleSource.h"

#include "tools/datagen/SourceRows.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace datagen {

namespace {

bool isIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

LocaleSource LocaleSource::parse(std::string_view source) {
    LocaleSource result;
    int number = 1;
    while (!source.empty()) {
        const auto end = source.find('\n');
        result.addLine(source.substr(0, end), number);
        // The last line may lack its newline: find then gives npos, and the whole rest is taken
        // and removed, which ends the loop.
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        ++number;
    }
    result.closeEntry();
    return result;
}

const LocaleSource::Entry* LocaleSource::findOrNull(std::string_view id) const {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
    return found == _entries.end() ? nullptr : &*found;
}

void LocaleSource::addLine(std::string_view line, int number) {
    if (!isUtf8(line)) {
        error(number, "the line is not valid UTF-8");
        return;
    }
    const std::string_view text = trimmed(line);
    if (text.starts_with('#')) {
        return;
    }
    if (text.starts_with('[')) {
        openEntry(text, number);
        return;
    }
    if (_place == Place::InEntry) {
        _openLines.emplace_back(text);
    } else if (_place == Place::BeforeFirst && !text.empty()) {
        error(number, "text before the first [id]");
    }
}

void LocaleSource::openEntry(std::string_view line, int number) {
    // This must come before _place changes, since closeEntry acts only while the place is InEntry.
    // PastRefused is then set in advance, so both early returns below leave a refused header's
    // lines ignored.
    closeEntry();
    _place = Place::PastRefused;
    // "[opt_home]" has 10 characters, so 10 - 1 - 1 = 8 are taken.
    const std::string_view id = line.substr(1, line.size() - 1 - (line.ends_with(']') ? 1 : 0));
    const bool isWellFormed =
        line.size() > 2 && line.ends_with(']') && std::all_of(id.begin(), id.end(), isIdCharacter);
    if (!isWellFormed) {
        error(number, "a header is \"[id]\", the id in lower case: " + std::string(line));
        return;
    }
    if (findOrNull(id) != nullptr) {
        error(number, "[" + std::string(id) + "] is given twice");
        return;
    }
    _entries.push_back(Entry{std::string(id), {}, number});
    _place = Place::InEntry;
}

void LocaleSource::closeEntry() {
    if (_place != Place::InEntry) {
        return;
    }
    const auto first = std::find_if(_openLines.begin(), _openLines.end(),
                                    [](const std::string& l) { return !l.empty(); });
    // base() gives the place one past the last non-blank line. The lines "", "Hi", "", "you", ""
    // thus give "Hi\n\nyou". When all are blank, first is the end and last the beginning, so the
    // loop does not run and the text stays empty.
    const auto last =
        std::find_if(_openLines.rbegin(), _openLines.rend(), [](const std::string& l) {
            return !l.empty();
        }).base();
    Entry& entry = _entries.back();
    for (auto it = first; it < last; ++it) {
        entry.text += (it == first ? "" : "\n") + *it;
    }
    _openLines.clear();
    if (entry.text.empty()) {
        error(entry.line, "[" + entry.id + "] has no text");
    }
}

void LocaleSource::error(int line, std::string text) {
    _errors.push_back("line " + std::to_string(line) + ": " + std::move(text));
}

} // namespace datagen
