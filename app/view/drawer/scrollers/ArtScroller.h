#pragma once
// The art list: the outline drawings, then the background pictures, which its mediator adds
// from the art registry. Both skins of an art item are the same image, and no art item is ever
// deselected: a tap only bobs the item and reports it, also the art chosen already.

#include "app/view/drawer/scrollers/ItemScroller.h"

#include <string>

namespace app {

class ArtScroller : public ItemScroller {
public:
    using ItemScroller::ItemScroller;

    // An item of the images of the two ids, carrying `defaultId`.
    void add(const std::string& defaultId, const std::string& selectedId);

protected:
    void item_trigger_handler(components::ToggleCrossFaderButton& btn) override;
};

} // namespace app
