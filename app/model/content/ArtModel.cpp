/*
 * Registers drawings and backgrounds in one registry, so an id must be unique across both kinds,
 * and announces each selection through the signal.
 */
#include "app/model/content/ArtModel.h"

#include "framework/basis/Log.h"

#include <utility>

namespace app {

ArtModel::ArtModel(ArtSelectionChanged& onArtSelectionChanged)
    : _onArtSelectionChanged(onArtSelectionChanged) {}

bool ArtModel::registerDrawing(std::string id, std::string source) {
    return add(ArtVo(std::move(id), std::move(source), true));
}

bool ArtModel::registerBackground(std::string id, std::string source) {
    return add(ArtVo(std::move(id), std::move(source), false));
}

bool ArtModel::add(ArtVo vo) {
    // Copied before the item is moved into the registry, because the refusal message still needs
    // it.
    const std::string id = vo.id();
    if (!_registry.add(std::move(vo))) {
        framework::log().critical("Art id (" + id + ") has already been added. Ignoring request.");
        return false;
    }
    return true;
}

std::optional<ArtVo> ArtModel::getVo(std::string_view id) const {
    return _registry.find(id);
}

void ArtModel::select(std::string id) {
    // Stored before the dispatch, so a listener that reads selectedId already sees the new choice.
    _selectedId = id;
    // The listeners get their own copy: one of them may select again while this dispatch runs.
    _onArtSelectionChanged.dispatch(id);
}

} // namespace app
