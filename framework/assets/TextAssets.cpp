/*
 * Looks up a text by id in the loaded locale files and returns it in one of four readings. Each
 * reading goes through findOrLog and gives an empty string when the id is not found. The plain
 * reading is one pass over the markup that drops tags, decodes entities and folds blanks as it
 * goes, while the native-field reading works line by line and leaves the markup alone.
 */
#include "framework/assets/TextAssets.h"

#include "framework/basis/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace assets {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    // An empty or all-blank text must leave here, since substr below would throw when given npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// The first byte carries the top bits and each later one six more: code 252 (0xFC) takes two
// bytes, 0xC0 | 3 = 0xC3 and 0x80 | 0x3C = 0xBC. The caller filters out surrogates and codes above
// 0x10FFFF.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The text of an entity's name or number (between "&" and ";"), or nothing.
bool appendEntity(std::string& out, std::string_view name) {
    // The no-break space is two bytes outside BLANKS, so it survives the folding and trimming of
    // ordinary blanks.
    static constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
        {"amp", "&"},   {"lt", "<"},   {"gt", ">"},
        {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    for (const auto& [entity, value] : NAMED) {
        if (name == entity) {
            out += value;
            return true;
        }
    }
    if (name.size() < 2 || name[0] != '#') {
        return false;
    }
    const bool isHex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(isHex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, isHex ? 16 : 10);
    // All digits must be read: "#12a" stops early and a number beyond 32 bits sets an error.
    // Nothing has been appended yet, so the caller can keep the "&" as written.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return false;
    }
    // A readable number that is no Unicode character (zero, a surrogate, too large) still counts
    // as an entity and becomes U+FFFD.
    const bool isCharacter = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    appendUtf8(out, isCharacter ? code : 0xFFFD);
    return true;
}

// Slashes and blanks before the name are skipped and one after it ends it, so "br/", "BR /" and
// "/p" match, but "pre" does not.
bool isLineBreakTag(std::string_view tag) {
    std::string name;
    for (const char c : tag) {
        if (c == ' ' || c == '/' || c == '\t' || c == '\n') {
            if (!name.empty()) {
                break;
            }
            continue;
        }
        name += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return name == "br" || name == "p";
}

} // namespace

std::string TextAssets::plainFromHtml(std::string_view html) {
    std::string out;
    bool isBlankPending = false;
    const auto emit = [&](std::string_view part) {
        // A run of blanks becomes one space only once something follows it, and none at the start
        // or after a new line.
        if (isBlankPending && !out.empty() && out.back() != '\n') {
            out += ' ';
        }
        isBlankPending = false;
        out += part;
    };
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const auto close = html.find('>', i);
            // A "<" that is never closed is no tag: the rest is kept as it stands, blanks and
            // entities included.
            if (close == std::string_view::npos) {
                emit(html.substr(i));
                break;
            }
            if (isLineBreakTag(html.substr(i + 1, close - i - 1))) {
                out += '\n';
                isBlankPending = false;
            }
            i = close + 1;
            continue;
        }
        if (BLANKS.find(c) != std::string_view::npos) {
            isBlankPending = true;
            ++i;
            continue;
        }
        if (c == '&') {
            const auto semicolon = html.find(';', i);
            std::string entity;
            // At most nine characters may stand between "&" and ";", enough for "#x10FFFF".
            // Anything else falls through and the "&" is emitted as plain text.
            if (semicolon != std::string_view::npos && semicolon - i <= 10 &&
                appendEntity(entity, html.substr(i + 1, semicolon - i - 1))) {
                emit(entity);
                i = semicolon + 1;
                continue;
            }
        }
        emit(std::string_view(&html[i], 1));
        ++i;
    }
    return std::string(trim(out));
}

std::string TextAssets::easyHtmlFrom(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        lines.push_back(trim(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    // Blank lines inside the text stay: "\na\n\nb\n" gives "a<br/><br/>b".
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](std::string_view line) { return !line.empty(); });
    std::string out;
    for (auto it = first; it != lines.end(); ++it) {
        out += (it == first ? "" : "<br/>") + std::string(*it);
    }
    return out;
}

const LocaleEntry* TextAssets::findOrNull(std::string_view id) const {
    // Two groups may hold the same id: the one added last wins, and the earlier text shows again
    // once that group is released.
    for (auto it = _files.rbegin(); it != _files.rend(); ++it) {
        if (const LocaleEntry* entry = it->file.find(id)) {
            return entry;
        }
    }
    return nullptr;
}

const LocaleEntry* TextAssets::findOrLog(const std::string& id) const {
    const LocaleEntry* entry = findOrNull(id);
    if (entry == nullptr && _brokenGroups.empty()) {
        framework::log().critical("Text not found: " + id);
    }
    return entry;
}

std::string TextAssets::text(const std::string& id) const {
    const LocaleEntry* entry = findOrLog(id);
    return entry == nullptr ? std::string() : plainFromHtml(entry->text);
}

std::string TextAssets::html(const std::string& id) const {
    const LocaleEntry* entry = findOrLog(id);
    return entry == nullptr ? std::string() : std::string(trim(entry->text));
}

std::string TextAssets::easyHtml(const std::string& id) const {
    const LocaleEntry* entry = findOrLog(id);
    return entry == nullptr ? std::string() : easyHtmlFrom(entry->text);
}

std::string TextAssets::raw(const std::string& id) const {
    const LocaleEntry* entry = findOrLog(id);
    return entry == nullptr ? std::string() : entry->text;
}

void TextAssets::addLocale(const std::string& assetGroupId, LocaleFile file) {
    _files.push_back({assetGroupId, std::move(file)});
}

void TextAssets::releaseGroup(const std::string& assetGroupId) {
    std::erase_if(_files,
                  [&](const Loaded& loaded) { return loaded.assetGroupId == assetGroupId; });
    // Missing ids are logged again from here on, unless another group is still marked broken.
    _brokenGroups.erase(assetGroupId);
}

} // namespace assets
