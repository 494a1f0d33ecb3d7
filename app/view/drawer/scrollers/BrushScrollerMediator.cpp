/*
 * Routes a selection to one of two signals by the type its payload holds. The handler ignores the
 * reported index and reads the payload back from the list, which has stored its new index before
 * it dispatches.
 */
#include "app/view/drawer/scrollers/BrushScrollerMediator.h"

#include "app/signals/drawer/lower/BrushSelectionChanged.h"
#include "app/signals/drawer/lower/CustomBrushSelectionChanged.h"

namespace app {

BrushScrollerMediator::BrushScrollerMediator(
    std::shared_ptr<BrushScroller> view, BrushSelectionChanged& brushSelectionChanged,
    CustomBrushSelectionChanged& customBrushSelectionChanged)
    : _view(std::move(view)), _brushSelectionChanged(brushSelectionChanged),
      _customBrushSelectionChanged(customBrushSelectionChanged) {}

void BrushScrollerMediator::initialize() {
    _connections +=
        _view->onItemSelected().connect(this, &BrushScrollerMediator::itemSelected_handler);
}

void BrushScrollerMediator::itemSelected_handler(ItemScroller& scroller, int) {
    const std::optional<ItemPayload> payload = scroller.selectedPayload();
    if (!payload) {
        return;
    }
    // The variant has two alternatives, so whatever is not a colour here is a string, and the
    // std::get below cannot throw.
    if (const auto* colour = std::get_if<uint32_t>(&*payload)) {
        _brushSelectionChanged.dispatch(*colour);
        return;
    }
    _customBrushSelectionChanged.dispatch(std::get<std::string>(*payload));
}

} // namespace app
