#pragma once
// Which files make up each asset group. The boot maps the groups once, with paths already
// resolved against the data root; AssetGroupLoader reads the map whenever a group is loaded.
//
//     map.map("LOCALE")
//         .withFile(g + "/atlas/loc/" + l)                            // an atlas (README.md)
//         .withFile("data/loc/" + l + "/snd").asSoundRoot()
//         .withFile("data/loc/" + l + "/locale.xml").asLocale();
//
// A file with no mark is an atlas: its index is the path followed by ".xml". A locale that
// ships no files of its own can borrow another's: with setLocaleFallback("zh-HK", "en-GB"), a
// mapped path that is missing and has a folder or file named "zh-HK" is read with that part
// replaced by "en-GB" (the loader says so once).

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assets {

enum class AssetFileKind { Atlas, SoundRoot, Locale };

struct AssetFile {
    std::string path;
    AssetFileKind kind = AssetFileKind::Atlas;
};

struct LocaleFallback {
    std::string locale;
    std::string fallbackLocale;
};

class AssetGroupMap {
public:
    // Starts the group's file list; a group mapped again is logged and mapped anew.
    AssetGroupMap& map(const std::string& groupId);
    // Adds a file to the group `map` named last. Calling it before any `map` is a programming
    // error: throws std::logic_error.
    AssetGroupMap& withFile(const std::string& path);
    // Mark the file just added; each throws std::logic_error when no file was added yet.
    AssetGroupMap& asSoundRoot();
    AssetGroupMap& asLocale();

    bool hasGroup(const std::string& groupId) const;
    // The group's files in the order mapped; null for a group never mapped.
    const std::vector<AssetFile>* filesOrNull(const std::string& groupId) const;

    void setLocaleFallback(std::string locale, std::string fallbackLocale);
    const std::optional<LocaleFallback>& localeFallback() const { return _localeFallback; }

private:
    AssetFile& lastFile(const char* operation);

    std::map<std::string, std::vector<AssetFile>, std::less<>> _groups;
    std::string _current;
    std::optional<LocaleFallback> _localeFallback;
};

} // namespace assets
