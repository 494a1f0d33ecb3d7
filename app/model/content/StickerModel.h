#pragma once
// The image stickers the child can choose. The boot hands every image file of the sticker
// folder to `registerSticker`, which derives the sticker's ids from the file name; the sticker
// scrollers list the common, Mossa and Tibbet groups and select through `select`, whose
// signal's command puts the sticker on the stamp tool. A character change clears the
// selection, so that choosing the same sticker again reaches the stamp tool again. A context
// singleton for the life of the app.

#include "app/model/content/VoRegistry.h"
#include "app/model/vos/StickerVo.h"
#include "app/signals/model/StickerSelectionChanged.h"
#include "platform/inject/Dependencies.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class StickerModel {
public:
    using Dependencies = inject::Deps<StickerSelectionChanged>;

    explicit StickerModel(StickerSelectionChanged& onStickerSelectionChanged);

    // Registers the image at `url`. Its id is the file's name (see getNameFromUrl) with the
    // first "stickers_" turned into "stickers_icon_"; an id starting "stickers_icon_common",
    // "stickers_icon_mossa" or "stickers_icon_tibbet" joins that group, any other belongs to
    // none. The value object keeps the URL as passed. A URL without a name, or an id registered
    // already, is logged at critical and refused (false).
    bool registerSticker(std::string_view url);

    // The current id again does nothing; any other is stored and dispatched.
    void select(std::string id);
    // Forgets the selection without a signal.
    void clear() { _selectedId.clear(); }
    // The selected id; empty when nothing is selected.
    const std::string& selectedId() const { return _selectedId; }

    // Nothing for an empty or unregistered id.
    std::optional<StickerVo> getVo(std::string_view id) const { return _registry.find(id); }
    bool has(std::string_view id) const { return _registry.has(id); }
    // A copy of all ids in registration order.
    std::vector<std::string> ids() const { return _registry.ids(); }
    // The groups themselves, in registration order.
    const std::vector<std::string>& commonIds() const { return _commonIds; }
    const std::vector<std::string>& mossaIds() const { return _mossaIds; }
    const std::vector<std::string>& tibbetIds() const { return _tibbetIds; }

    // The file's name without its extension, after cutting the query and percent-decoding.
    // A URL without one is a programmer's error: it throws std::invalid_argument with "Could
    // not extract name from String '<url>'", the URL without its query.
    static std::string getNameFromUrl(std::string_view url);

private:
    std::vector<std::string>* groupFor(const std::string& id);

    StickerSelectionChanged& _onStickerSelectionChanged;
    VoRegistry<StickerVo> _registry;
    std::vector<std::string> _commonIds;
    std::vector<std::string> _mossaIds;
    std::vector<std::string> _tibbetIds;
    std::string _selectedId;
};

} // namespace app
