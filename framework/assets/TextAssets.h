#pragma once
// The texts of the loaded locale file, handed to the views by id in the reading each view
// chooses: `text` plain, `html` for the rich-text engine, `easyHtml` for a native text field,
// `raw` as written (the home screen reads a number of seconds from it). AssetGroupLoader hands
// in the locale file of a group as it is read and takes it back when the group is unloaded.
//
// An id that no loaded locale file holds gives an empty text and one critical log line; while the
// locale file of a loaded group is broken (the loader has reported it), without a line, since
// every text is then missing for that one reason.

#include "framework/assets/LocaleFile.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

class TextAssets {
public:
    // Tags dropped, entities decoded, white space folded as HTML folds it, `<br/>` and `<p>` a
    // new line: "<font size='58'>Zur&#252;ck</font>" gives "Zurück".
    std::string text(const std::string& id) const;
    // The markup as written, blanks at both ends trimmed; HTML reading folds white space itself.
    std::string html(const std::string& id) const;
    // The markup with each line of the source trimmed and the lines joined by "<br/>", blank
    // ones at both ends left out: a native text field keeps the lines of a text without markup.
    std::string easyHtml(const std::string& id) const;
    // The entry's text exactly as written.
    std::string raw(const std::string& id) const;
    bool hasText(const std::string& id) const { return findOrNull(id) != nullptr; }

    // For the loader: the newest file is searched first.
    void addLocale(const std::string& assetGroupId, LocaleFile file);
    // The group's locale file could not be read, as the loader has reported.
    void addBrokenLocale(const std::string& assetGroupId) { _brokenGroups.insert(assetGroupId); }
    void releaseGroup(const std::string& assetGroupId);

    static std::string plainFromHtml(std::string_view html);
    static std::string easyHtmlFrom(std::string_view text);

private:
    struct Loaded {
        std::string assetGroupId;
        LocaleFile file;
    };

    const LocaleEntry* findOrNull(std::string_view id) const;
    const LocaleEntry* findOrLog(const std::string& id) const;

    std::vector<Loaded> _files;
    std::set<std::string, std::less<>> _brokenGroups;
};

} // namespace assets
