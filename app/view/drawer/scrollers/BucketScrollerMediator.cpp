/*
 * Passes the colour of a selected tin on to the app, reading it from the list rather than from the
 * reported index.
 */
#include "app/view/drawer/scrollers/BucketScrollerMediator.h"

#include "app/signals/drawer/lower/BucketSelectionChanged.h"

namespace app {

BucketScrollerMediator::BucketScrollerMediator(std::shared_ptr<BucketScroller> view,
                                               BucketSelectionChanged& bucketSelectionChanged)
    : _view(std::move(view)), _bucketSelectionChanged(bucketSelectionChanged) {}

void BucketScrollerMediator::initialize() {
    _connections +=
        _view->onItemSelected().connect(this, &BucketScrollerMediator::itemSelected_handler);
}

void BucketScrollerMediator::itemSelected_handler(ItemScroller& scroller, int) {
    const std::optional<ItemPayload> payload = scroller.selectedPayload();
    // The empty case is tested before the dereference. A text payload also gives a null pointer
    // here, so it sends nothing.
    if (const auto* colour = payload ? std::get_if<uint32_t>(&*payload) : nullptr) {
        _bucketSelectionChanged.dispatch(*colour);
    }
}

} // namespace app
