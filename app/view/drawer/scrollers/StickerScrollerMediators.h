#pragma once
// The mediators of the two sticker lists (see BaseStickerMediator.h). Each fills its list once,
// on `initialize`: the animated stickers common to both characters, the character's own
// animated stickers, its own image stickers and then the common image stickers, each group in
// registration order. The list shows what the registries hold at that moment for the rest of
// the app's life.

#include "app/view/drawer/scrollers/BaseStickerMediator.h"
#include "app/view/drawer/scrollers/StickerScroller.h"

#include "platform/inject/Dependencies.h"

#include <memory>

namespace app {

class MossaStickerScrollerMediator : public BaseStickerMediator {
public:
    using Dependencies = inject::Deps<StickerModel, InteractiveModel>;

    MossaStickerScrollerMediator(const std::shared_ptr<MossaStickerScroller>& view,
                                 StickerModel& stickerModel, InteractiveModel& interactiveModel)
        : BaseStickerMediator(view, stickerModel, interactiveModel) {}

    void initialize() override;
};

class TibbetStickerScrollerMediator : public BaseStickerMediator {
public:
    using Dependencies = inject::Deps<StickerModel, InteractiveModel>;

    TibbetStickerScrollerMediator(const std::shared_ptr<TibbetStickerScroller>& view,
                                  StickerModel& stickerModel, InteractiveModel& interactiveModel)
        : BaseStickerMediator(view, stickerModel, interactiveModel) {}

    void initialize() override;
};

} // namespace app
