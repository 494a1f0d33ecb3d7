#pragma once
// Connects the paint-tin list to the app: a selected colour goes out as
// BucketSelectionChanged; no selection (-1) as nothing. Made by the mediator map when the
// lower drawer's mediator mediates the list; its listener goes with it.

#include "app/view/drawer/scrollers/BucketScroller.h"

#include "platform/inject/Dependencies.h"
#include "platform/inject/Mediator.h"
#include "platform/signals/Connection.h"

#include <memory>

namespace app {

class BucketSelectionChanged;

class BucketScrollerMediator : public inject::Mediator {
public:
    using Dependencies = inject::Deps<BucketSelectionChanged>;

    // The signal outlives the mediator.
    BucketScrollerMediator(std::shared_ptr<BucketScroller> view,
                           BucketSelectionChanged& bucketSelectionChanged);

    void initialize() override;
    void destroy() override { _connections.clear(); }

    void itemSelected_handler(ItemScroller& scroller, int index);

private:
    std::shared_ptr<BucketScroller> _view;
    BucketSelectionChanged& _bucketSelectionChanged;
    signals::ConnectionList _connections;
};

} // namespace app
