/*
 * Builds the per-group file lists through chained calls that share one cursor, `_current`: `map`
 * moves it, `withFile` appends to the list it names, and the marking calls rewrite the kind of
 * that list's last file.
 */
#include "framework/assets/AssetGroupMap.h"

#include "framework/basis/Log.h"

#include <stdexcept>

namespace assets {

AssetGroupMap& AssetGroupMap::map(const std::string& groupId) {
    if (_groups.contains(groupId)) {
        framework::log().critical("Asset group mapped twice, the new files replace the old: " +
                                  groupId);
    }
    // Indexing creates the list of a new group and `clear` empties that of a known one, so both
    // cases start from no files.
    _groups[groupId].clear();
    _current = groupId;
    return *this;
}

AssetGroupMap& AssetGroupMap::withFile(const std::string& path) {
    const auto it = _groups.find(_current);
    if (it == _groups.end()) {
        throw std::logic_error("AssetGroupMap::withFile before map");
    }
    it->second.push_back({path, AssetFileKind::Atlas});
    return *this;
}

AssetFile& AssetGroupMap::lastFile(const char* operation) {
    const auto it = _groups.find(_current);
    // Right after `map` the list exists but is empty, and `back()` on an empty vector is
    // undefined.
    if (it == _groups.end() || it->second.empty()) {
        throw std::logic_error(std::string("AssetGroupMap::") + operation + " before withFile");
    }
    return it->second.back();
}

AssetGroupMap& AssetGroupMap::asSoundRoot() {
    lastFile("asSoundRoot").kind = AssetFileKind::SoundRoot;
    return *this;
}

AssetGroupMap& AssetGroupMap::asLocale() {
    lastFile("asLocale").kind = AssetFileKind::Locale;
    return *this;
}

bool AssetGroupMap::hasGroup(const std::string& groupId) const {
    return _groups.contains(groupId);
}

const std::vector<AssetFile>* AssetGroupMap::filesOrNull(const std::string& groupId) const {
    const auto it = _groups.find(groupId);
    // The pointer leads into the map itself, so mapping the same group again empties the list its
    // holder sees.
    return it == _groups.end() ? nullptr : &it->second;
}

void AssetGroupMap::setLocaleFallback(std::string locale, std::string fallbackLocale) {
    _localeFallback = LocaleFallback{std::move(locale), std::move(fallbackLocale)};
}

} // namespace assets
