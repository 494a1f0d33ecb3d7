#include "app/model/content/StickerModel.h"

#include "app/model/content/IconId.h"
#include "app/model/content/UrlName.h"
#include "framework/basis/Log.h"

#include <stdexcept>
#include <utility>

namespace app {

namespace {

constexpr std::string_view FILE_PREFIX = "stickers_";
constexpr std::string_view ICON_PREFIX = "stickers_icon_";

std::string nameError(std::string_view url) {
    return "Could not extract name from String '" + std::string(withoutQuery(url)) + "'";
}

// The sticker files are named like their icons but for the "icon_" in the atlas's names.
std::string idFromName(std::string name) {
    const auto at = name.find(FILE_PREFIX);
    if (at != std::string::npos) {
        name.replace(at, FILE_PREFIX.size(), ICON_PREFIX);
    }
    return name;
}

} // namespace

StickerModel::StickerModel(StickerSelectionChanged& onStickerSelectionChanged)
    : _onStickerSelectionChanged(onStickerSelectionChanged) {}

std::string StickerModel::getNameFromUrl(std::string_view url) {
    auto name = findNameInUrl(url);
    if (!name) {
        throw std::invalid_argument(nameError(url));
    }
    return std::move(*name);
}

bool StickerModel::registerSticker(std::string_view url) {
    auto name = findNameInUrl(url);
    if (!name) {
        // A stray file in the sticker folder must not stop the boot.
        framework::log().critical(nameError(url));
        return false;
    }
    std::string id = idFromName(std::move(*name));
    std::string selectedId = selectedIconId(id);
    if (!_registry.add(StickerVo(id, std::move(selectedId), std::string(url)))) {
        framework::log().critical("Sticker id (" + id +
                                  ") has already been added. Ignoring request.");
        return false;
    }
    if (auto* group = groupFor(id)) {
        group->push_back(std::move(id));
    }
    return true;
}

std::vector<std::string>* StickerModel::groupFor(const std::string& id) {
    if (id.starts_with("stickers_icon_common")) {
        return &_commonIds;
    }
    if (id.starts_with("stickers_icon_mossa")) {
        return &_mossaIds;
    }
    if (id.starts_with("stickers_icon_tibbet")) {
        return &_tibbetIds;
    }
    return nullptr;
}

void StickerModel::select(std::string id) {
    if (id == _selectedId) {
        return;
    }
    _selectedId = id;
    // The listeners get their own copy: one of them may clear or select while this runs.
    _onStickerSelectionChanged.dispatch(id);
}

} // namespace app
