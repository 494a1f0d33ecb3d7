/*
 * Appends one character's ids after the base setup has run; items are listed in the order they are
 * added.
 */
#include "app/view/drawer/scrollers/InteractiveScrollerMediators.h"

#include "app/model/content/InteractiveModel.h"

namespace app {

void MossaInteractiveScrollerMediator::initialize() {
    BaseInteractiveScrollerMediator::initialize();
    add(_model.mossaIds());
}

void TibbetInteractiveScrollerMediator::initialize() {
    BaseInteractiveScrollerMediator::initialize();
    add(_model.tibbetIds());
}

} // namespace app
