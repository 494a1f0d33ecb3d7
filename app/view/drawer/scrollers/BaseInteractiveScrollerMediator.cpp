/*
 * Keeps a special-tool list and the registry's selection in step, from taps on the list and from
 * choices of its category. Both paths read the list's selected payload through `idOf`, but they
 * treat an empty id differently.
 */
#include "app/view/drawer/scrollers/BaseInteractiveScrollerMediator.h"

#include "app/model/content/InteractiveModel.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"

namespace app {

namespace {

// The payload's id; empty for no selection.
std::string idOf(const std::optional<ItemPayload>& payload) {
    // A payload that holds something other than a string also gives the empty id.
    const auto* id = payload ? std::get_if<std::string>(&*payload) : nullptr;
    return id != nullptr ? *id : std::string();
}

} // namespace

void BaseInteractiveScrollerMediator::initialize() {
    add(_model.commonIds());
    _connections += _topDrawerSelectionChanged.connect(
        this, &BaseInteractiveScrollerMediator::topDrawerItemChanged_handler);
    _connections += _viewAsItemScroller->onItemSelected().connect(
        this, &BaseInteractiveScrollerMediator::itemSelected_handler);
}

void BaseInteractiveScrollerMediator::add(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (const std::optional<InteractiveVo> vo = _model.getVo(id)) {
            _viewAsStickerScroller->add(vo->id(), vo->selectedId());
        }
    }
}

void BaseInteractiveScrollerMediator::topDrawerItemChanged_handler(const std::string& id) {
    // The signal carries every category's id; without this test, another category's choice would
    // overwrite the registry's selection with this list's item.
    if (id == _drawerId) {
        _model.select(idOf(_viewAsItemScroller->selectedPayload()));
    }
}

void BaseInteractiveScrollerMediator::itemSelected_handler(ItemScroller& scroller, int) {
    const std::string id = idOf(scroller.selectedPayload());
    // An empty id is dropped here, whereas the category handler passes it on to clear the
    // selection.
    if (!id.empty()) {
        _model.select(id);
    }
}

} // namespace app
