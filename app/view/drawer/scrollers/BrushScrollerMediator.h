#pragma once
// Connects the brush list to the app: a selected colour goes out as BrushSelectionChanged, a
// selected id (the rainbow brush) as CustomBrushSelectionChanged, and no selection (-1) as
// nothing. Made by the mediator map when the lower drawer's mediator mediates the list; its
// listener goes with it.

#include "app/view/drawer/scrollers/BrushScroller.h"

#include "platform/inject/Dependencies.h"
#include "platform/inject/Mediator.h"
#include "platform/signals/Connection.h"

#include <memory>

namespace app {

class BrushSelectionChanged;
class CustomBrushSelectionChanged;

class BrushScrollerMediator : public inject::Mediator {
public:
    using Dependencies = inject::Deps<BrushSelectionChanged, CustomBrushSelectionChanged>;

    // The signals outlive the mediator.
    BrushScrollerMediator(std::shared_ptr<BrushScroller> view,
                          BrushSelectionChanged& brushSelectionChanged,
                          CustomBrushSelectionChanged& customBrushSelectionChanged);

    void initialize() override;
    void destroy() override { _connections.clear(); }

    void itemSelected_handler(ItemScroller& scroller, int index);

private:
    std::shared_ptr<BrushScroller> _view;
    BrushSelectionChanged& _brushSelectionChanged;
    CustomBrushSelectionChanged& _customBrushSelectionChanged;
    signals::ConnectionList _connections;
};

} // namespace app
