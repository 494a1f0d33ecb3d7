#include "tools/datagen/LocaleSource.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace datagen {

namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool isIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The length of the well-formed UTF-8 sequence at the start of the text (no overlong forms,
// no surrogates, nothing past U+10FFFF); none when it is not one.
std::optional<std::size_t> utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) {
        return std::nullopt;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
    }
    return length;
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto length = utf8SequenceLength(text);
        if (!length) {
            return false;
        }
        text.remove_prefix(*length);
    }
    return true;
}

} // namespace

LocaleSource LocaleSource::parse(std::string_view source) {
    LocaleSource result;
    int number = 1;
    while (!source.empty()) {
        const auto end = source.find('\n');
        result.addLine(source.substr(0, end), number);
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
    closeEntry();
    _place = Place::PastRefused;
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
