#pragma once
// The sticker lists of the two characters: each character's animated stickers, its own
// stickers and the common ones, which their mediators add from the registries. A sticker list
// is 30 units narrower than the size it is given, and a sticker image wider than the list less
// 10 is scaled down to that width, its proportions kept.
//
// The two lists differ only in their mediators, so each has a type of its own.

#include "app/view/drawer/scrollers/ISimpleScroller.h"
#include "app/view/drawer/scrollers/ItemScroller.h"

#include <string>

namespace app {

class StickerScroller : public ItemScroller, public ISimpleScroller {
public:
    static constexpr double NARROWING = 30;
    static constexpr double ITEM_MARGIN = 10;

    using ItemScroller::ItemScroller;

    void setSize(double width, double height) override;
    void add(const std::string& defaultId, const std::string& selectedId) override;
};

class MossaStickerScroller : public StickerScroller {
public:
    using StickerScroller::StickerScroller;
};

class TibbetStickerScroller : public StickerScroller {
public:
    using StickerScroller::StickerScroller;
};

} // namespace app
