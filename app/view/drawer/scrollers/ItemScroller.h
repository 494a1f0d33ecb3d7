#pragma once
// The base of the seven item lists of the lower drawer: a vertical scroll list on the GPU layer
// whose items are two-state buttons, each carrying a payload (ItemPayload.h).
//
// The flow:
// 1. the lower drawer makes the list, places it and sizes it;
// 2. when the list first enters the display tree, `initialize` sets its layout and scroll
//    policies (always draggable, and a throw goes past either end and springs back); the brush
//    and tin lists add their fixed items right after, so they fill themselves without a
//    mediator;
// 3. the list's mediator adds the registry items (`addTool`, through each list's own `add`);
// 4. a tap on an item (a touch the list did not take for a drag) runs `item_trigger_handler`,
//    which writes `setSelectedIndex`;
// 5. `setSelectedIndex` fades the old item to its normal skin, the new one to its selected skin
//    with a bob, and reports (list, index) on `onItemSelected`: also when the index is the one
//    selected already, and for -1. An index past the last item changes and reports nothing.
//
// Selection lives as long as the list; only another selection or -1 deselects.

#include "app/view/drawer/scrollers/ItemPayload.h"

#include "platform/controls/ScrollContainer.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace assets {
class TextureAssets;
}
namespace components {
class ToggleCrossFaderButton;
}
namespace gestures {
class GestureManager;
}

namespace app {

class ItemScroller : public controls::ScrollContainer {
public:
    static constexpr double GAP = 100;
    static constexpr controls::Padding PADDING{50, 0, 50, 20}; // top, right, bottom, left

    // Everything passed in outlives the list.
    ItemScroller(assets::TextureAssets& gfx, tween::Clock& clock,
                 gestures::GestureManager& gestures);
    ~ItemScroller() override;

    // -1 when nothing is selected.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    // Nothing for an index below 0 or past the last item.
    std::optional<ItemPayload> getItemPayload(int index) const;
    // Nothing while no item is selected.
    std::optional<ItemPayload> selectedPayload() const { return getItemPayload(_selectedIndex); }

    // The item buttons in the order they were added.
    const std::vector<std::shared_ptr<components::ToggleCrossFaderButton>>& items() const {
        return _items;
    }

    // The list and the index written to `setSelectedIndex`.
    signals::Signal<ItemScroller&, int>& onItemSelected() { return _onItemSelected; }

protected:
    void initialize() override;

    // Makes an item of the two skins, appends it with its payload and returns it.
    std::shared_ptr<components::ToggleCrossFaderButton> addTool(gpu::DisplayObjectPtr defaultSkin,
                                                                gpu::DisplayObjectPtr selectedSkin,
                                                                ItemPayload payload);
    // An item of two images (pivots at their centres) of texture ids, carrying `defaultId`.
    std::shared_ptr<components::ToggleCrossFaderButton> addImages(const std::string& defaultId,
                                                                  const std::string& selectedId);
    // A tap on one of the items.
    virtual void item_trigger_handler(components::ToggleCrossFaderButton& btn);

    assets::TextureAssets& gfx() const { return _gfx; }

    int _selectedIndex = -1;

private:
    assets::TextureAssets& _gfx;
    tween::Clock& _clock;
    gestures::GestureManager& _gestures;
    std::vector<std::shared_ptr<components::ToggleCrossFaderButton>> _items;
    std::vector<ItemPayload> _payloads;
    signals::Signal<ItemScroller&, int> _onItemSelected;
    signals::ConnectionList _connections;
};

} // namespace app
