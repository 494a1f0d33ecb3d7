#pragma once
// The shared part of the two special-tool lists' mediators. A tap selects the item in the
// special item registry. Choosing the list's own category in the top drawer selects the list's
// selected item again, or clears the registry's selection when the list has none yet; the
// category's command, bound at boot, has run before (it was connected first). The list is
// filled on `initialize` with the common items, then the subclass adds its character's; the
// listeners go with the mediator.
//
// The list is kept twice: as the character list it fills and as the item list it listens to.

#include "app/view/drawer/scrollers/ISimpleScroller.h"
#include "app/view/drawer/scrollers/ItemScroller.h"

#include "platform/inject/Mediator.h"
#include "platform/signals/Connection.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class InteractiveModel;
class TopDrawerSelectionChanged;

class BaseInteractiveScrollerMediator : public inject::Mediator {
public:
    void initialize() override;
    void destroy() override { _connections.clear(); }

    void topDrawerItemChanged_handler(const std::string& id);
    void itemSelected_handler(ItemScroller& scroller, int index);

protected:
    // The view is a special-tool list, both an ItemScroller and an ISimpleScroller; `drawerId`
    // is its category (TopDrawerItemId). The model and the signal outlive the mediator.
    template <typename View>
    BaseInteractiveScrollerMediator(const std::shared_ptr<View>& view, std::string_view drawerId,
                                    InteractiveModel& model,
                                    TopDrawerSelectionChanged& topDrawerSelectionChanged)
        : _viewAsStickerScroller(view), _viewAsItemScroller(view), _drawerId(drawerId),
          _model(model), _topDrawerSelectionChanged(topDrawerSelectionChanged) {}

    // Each id's icon and selected icon, in order; ids the registry does not hold are passed over.
    void add(const std::vector<std::string>& ids);

    std::shared_ptr<ISimpleScroller> _viewAsStickerScroller;
    std::shared_ptr<ItemScroller> _viewAsItemScroller;
    std::string _drawerId;
    InteractiveModel& _model;

private:
    TopDrawerSelectionChanged& _topDrawerSelectionChanged;
    signals::ConnectionList _connections;
};

} // namespace app
