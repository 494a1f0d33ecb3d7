/*
 * Fills a sticker list from two registries and sends each tap back to the one that holds the
 * tapped id. The list's items carry only an id, so the registry is looked up again at each tap.
 */
#include "app/view/drawer/scrollers/BaseStickerMediator.h"

#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"

namespace app {

void BaseStickerMediator::initialize() {
    _connections += _viewAsItemScroller->onItemSelected().connect(
        this, &BaseStickerMediator::itemSelected_handler);
}

// Items are appended to the same list as those of `addInteractives`, so the order of a subclass's
// calls is the order on screen.
void BaseStickerMediator::addStickers(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (const std::optional<StickerVo> vo = _stickerModel.getVo(id)) {
            _viewAsStickerScroller->add(vo->id(), vo->selectedId());
        }
    }
}

void BaseStickerMediator::addInteractives(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (const std::optional<InteractiveVo> vo = _interactiveModel.getVo(id)) {
            _viewAsStickerScroller->add(vo->id(), vo->selectedId());
        }
    }
}

void BaseStickerMediator::itemSelected_handler(ItemScroller& scroller, int) {
    const std::optional<ItemPayload> payload = scroller.selectedPayload();
    const auto* id = payload ? std::get_if<std::string>(&*payload) : nullptr;
    if (id == nullptr) {
        return;
    }
    // The sticker registry is asked first and wins if both hold the id; an id in neither selects
    // nothing.
    if (_stickerModel.has(*id)) {
        _stickerModel.select(*id);
    } else if (_interactiveModel.has(*id)) {
        _interactiveModel.select(*id);
    }
}

} // namespace app
