/*
 * Pairs each character's list type with a mediator type that hands the base its view and its top
 * drawer id. The overridden initialize then picks that character's ids from the shared model.
 */
#pragma once
// The mediators of the two special-tool lists (see BaseInteractiveScrollerMediator.h): after
// the common items, each adds its character's special tools, in registration order, once.

#include "app/view/drawer/scrollers/BaseInteractiveScrollerMediator.h"
#include "app/view/drawer/scrollers/InteractiveScroller.h"

#include "app/model/ids/TopDrawerItemId.h"
#include "platform/inject/Dependencies.h"

#include <memory>

namespace app {

// Dependencies names the constructor's references in the order they follow the view.
class MossaInteractiveScrollerMediator : public BaseInteractiveScrollerMediator {
public:
    using Dependencies = inject::Deps<InteractiveModel, TopDrawerSelectionChanged>;

    // The view has its concrete type: the two lists are sibling classes, so passing the other
    // character's list does not compile.
    MossaInteractiveScrollerMediator(const std::shared_ptr<MossaInteractiveScroller>& view,
                                     InteractiveModel& model,
                                     TopDrawerSelectionChanged& topDrawerSelectionChanged)
        : BaseInteractiveScrollerMediator(view, TopDrawerItemId::INTERACTIVE_MOSSA, model,
                                          topDrawerSelectionChanged) {}

    void initialize() override;
};

class TibbetInteractiveScrollerMediator : public BaseInteractiveScrollerMediator {
public:
    using Dependencies = inject::Deps<InteractiveModel, TopDrawerSelectionChanged>;

    // The compiler does not check that the drawer id matches the view's character; the pairing is
    // made here alone.
    TibbetInteractiveScrollerMediator(const std::shared_ptr<TibbetInteractiveScroller>& view,
                                      InteractiveModel& model,
                                      TopDrawerSelectionChanged& topDrawerSelectionChanged)
        : BaseInteractiveScrollerMediator(view, TopDrawerItemId::INTERACTIVE_TIBBET, model,
                                          topDrawerSelectionChanged) {}

    void initialize() override;
};

} // namespace app
