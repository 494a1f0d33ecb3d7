/*
 * Fills each character's sticker list in four groups after the base setup. The first and last
 * groups come from ids both characters share, the middle two from the character's own.
 */
#include "app/view/drawer/scrollers/StickerScrollerMediators.h"

#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"

namespace app {

void MossaStickerScrollerMediator::initialize() {
    BaseStickerMediator::initialize();
    // The order of these calls sets the order of the items, and with it the index each one is
    // selected by.
    addInteractives(_interactiveModel.animatedCommonIds());
    addInteractives(_interactiveModel.animatedMossaIds());
    addStickers(_stickerModel.mossaIds());
    addStickers(_stickerModel.commonIds());
}

void TibbetStickerScrollerMediator::initialize() {
    BaseStickerMediator::initialize();
    addInteractives(_interactiveModel.animatedCommonIds());
    addInteractives(_interactiveModel.animatedTibbetIds());
    addStickers(_stickerModel.tibbetIds());
    addStickers(_stickerModel.commonIds());
}

} // namespace app
