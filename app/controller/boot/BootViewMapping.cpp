#include "app/controller/boot/BootViewMapping.h"

#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/lower/LowerDrawerMediator.h"
#include "app/view/drawer/scrollers/ArtScroller.h"
#include "app/view/drawer/scrollers/ArtScrollerMediator.h"
#include "app/view/drawer/scrollers/BrushScroller.h"
#include "app/view/drawer/scrollers/BrushScrollerMediator.h"
#include "app/view/drawer/scrollers/BucketScroller.h"
#include "app/view/drawer/scrollers/BucketScrollerMediator.h"
#include "app/view/drawer/scrollers/InteractiveScroller.h"
#include "app/view/drawer/scrollers/InteractiveScrollerMediators.h"
#include "app/view/drawer/scrollers/StickerScroller.h"
#include "app/view/drawer/scrollers/StickerScrollerMediators.h"
#include "app/view/drawer/top/TopDrawer.h"
#include "app/view/drawer/top/TopDrawerMediator.h"

#include "platform/inject/MediatorMap.h"

namespace app {

void BootViewMapping::execute() {
    _mediators.map<LowerDrawer, LowerDrawerMediator>();
    _mediators.map<TopDrawer, TopDrawerMediator>();
    _mediators.map<ArtScroller, ArtScrollerMediator>();
    _mediators.map<BrushScroller, BrushScrollerMediator>();
    _mediators.map<BucketScroller, BucketScrollerMediator>();
    _mediators.map<MossaStickerScroller, MossaStickerScrollerMediator>();
    _mediators.map<TibbetStickerScroller, TibbetStickerScrollerMediator>();
    _mediators.map<MossaInteractiveScroller, MossaInteractiveScrollerMediator>();
    _mediators.map<TibbetInteractiveScroller, TibbetInteractiveScrollerMediator>();
}

} // namespace app
