/*
 * Fills the art list from the registry and turns each tap into either a direct selection or a
 * request for confirmation. The canvas model's modified state alone decides between the two.
 */
#include "app/view/drawer/scrollers/ArtScrollerMediator.h"

#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/model/ids/SecId.h"
#include "platform/navigation/StateNavigator.h"

#include <string>
#include <vector>

namespace app {

ArtScrollerMediator::ArtScrollerMediator(std::shared_ptr<ArtScroller> view, ArtModel& artModel,
                                         const CanvasModel& canvasModel,
                                         navigation::StateNavigator& navigator)
    : _view(std::move(view)), _artModel(artModel), _canvasModel(canvasModel),
      _navigator(navigator) {}

void ArtScrollerMediator::initialize() {
    addArt();
    _connections +=
        _view->onItemSelected().connect(this, &ArtScrollerMediator::itemSelected_handler);
}

void ArtScrollerMediator::addArt() {
    // The ids are fetched once and walked twice, drawings first. With a picture A, a drawing B and
    // a picture C registered in that order, the list becomes B, A, C. An id without an entry is
    // skipped in both passes.
    const std::vector<std::string> ids = _artModel.ids();
    for (const bool drawings : {true, false}) {
        for (const std::string& id : ids) {
            const std::optional<ArtVo> vo = _artModel.getVo(id);
            if (vo && vo->isDrawing() == drawings) {
                _view->add(id, id);
            }
        }
    }
}

void ArtScrollerMediator::itemSelected_handler(ItemScroller& scroller, int) {
    const std::optional<ItemPayload> payload = scroller.selectedPayload();
    // `id` points into `payload`, which therefore has to stay in scope until the last use below.
    const auto* id = payload ? std::get_if<std::string>(&*payload) : nullptr;
    if (id == nullptr) {
        return;
    }
    if (_canvasModel.isModified()) {
        // Returns without selecting, so the art model keeps its present art while the modal is
        // asked for.
        _navigator.request(SecId::CONFIRM_ART_MODAL(*id));
        return;
    }
    _artModel.select(*id);
}

} // namespace app
