/*
 * Registers which mediator class serves which view class, one pair for each of the two drawers and
 * for each of the seven scrollers. The pairs are recorded in the injected mediator map, and
 * nothing in execute touches a view instance. The model, signal and asset types included here are
 * not named by execute itself, so before dropping one of those headers check that the map
 * templates still compile for the mediators that use them.
 */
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

#include "app/model/ResolutionModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"
#include "app/signals/drawer/lower/BrushSelectionChanged.h"
#include "app/signals/drawer/lower/BucketSelectionChanged.h"
#include "app/signals/drawer/lower/CustomBrushSelectionChanged.h"
#include "app/signals/drawer/lower/DrawerHandleClick.h"
#include "app/signals/drawer/lower/LowerDrawerSetX.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextureAssets.h"
#include "platform/inject/MediatorMap.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

void BootViewMapping::execute() {
    _mediators.map<LowerDrawer, LowerDrawerMediator>();
    _mediators.map<TopDrawer, TopDrawerMediator>();
    _mediators.map<ArtScroller, ArtScrollerMediator>();
    _mediators.map<BrushScroller, BrushScrollerMediator>();
    _mediators.map<BucketScroller, BucketScrollerMediator>();
    // Stickers and special items have a separate view type for Mossa and for Tibbet, each with its
    // own mediator, while art, brushes and paint tins share one scroller type. A scroller type
    // added for a further character therefore needs its own pair here.
    _mediators.map<MossaStickerScroller, MossaStickerScrollerMediator>();
    _mediators.map<TibbetStickerScroller, TibbetStickerScrollerMediator>();
    _mediators.map<MossaInteractiveScroller, MossaInteractiveScrollerMediator>();
    _mediators.map<TibbetInteractiveScroller, TibbetInteractiveScrollerMediator>();
}

} // namespace app
