/*
 * Keeps the buttons, their payloads and the selected index of a drawer list. A tap is turned from
 * a button into its index, and setSelectedIndex then updates the buttons before it tells the
 * listeners. Those can therefore ask the list for the new payload during the dispatch.
 */
#include "app/view/drawer/scrollers/ItemScroller.h"

#include "app/view/components/ToggleCrossFaderButton.h"
#include "framework/assets/TextureAssets.h"
#include "platform/tween/Clock.h"

#include <algorithm>

namespace app {

ItemScroller::ItemScroller(assets::TextureAssets& gfx, tween::Clock& clock,
                           gestures::GestureManager& gestures)
    : ScrollContainer(clock), _gfx(gfx), _clock(clock), _gestures(gestures) {}

ItemScroller::~ItemScroller() = default;

void ItemScroller::initialize() {
    controls::LinearLayout layout;
    layout.orientation = controls::Orientation::Vertical;
    layout.gap = GAP;
    layout.padding = PADDING;
    layout.horizontalAlign = controls::HorizontalAlign::Center;
    layout.verticalAlign = controls::VerticalAlign::Middle;
    setLayout(layout);
    setVerticalScrollPolicy(controls::ScrollPolicy::On);
    setHorizontalScrollPolicy(controls::ScrollPolicy::Off);
    setThrowsPastEnds(true);
}

std::shared_ptr<components::ToggleCrossFaderButton>
ItemScroller::addTool(gpu::DisplayObjectPtr defaultSkin, gpu::DisplayObjectPtr selectedSkin,
                      ItemPayload payload) {
    auto btn = std::make_shared<components::ToggleCrossFaderButton>(
        _gestures, _clock.tweens(), std::move(defaultSkin), std::move(selectedSkin), false);
    // The pivot at the top-left corner: a scaled item grows from there, as the layout places it.
    const gpu::Rectangle bounds = btn->localBounds();
    btn->setPivot(bounds.x, bounds.y);
    // The lambda captures a raw pointer: a shared one, held in the button's own signal, would keep
    // the button alive.
    _connections += btn->onTrigger().connect(
        {this, 0}, [this, raw = btn.get()](auto&) { item_trigger_handler(*raw); });
    // Both vectors grow together, so one index names a button and its payload.
    _items.push_back(btn);
    _payloads.push_back(std::move(payload));
    addItem(btn);
    return btn;
}

std::shared_ptr<components::ToggleCrossFaderButton>
ItemScroller::addImages(const std::string& defaultId, const std::string& selectedId) {
    return addTool(_gfx.imageAlign(defaultId), _gfx.imageAlign(selectedId), defaultId);
}

void ItemScroller::item_trigger_handler(components::ToggleCrossFaderButton& btn) {
    const auto found = std::find_if(_items.begin(), _items.end(),
                                    [&btn](const auto& item) { return item.get() == &btn; });
    // A button that is not in the list leaves the selection as it is.
    if (found == _items.end()) {
        return;
    }
    setSelectedIndex(int(found - _items.begin()));
}

void ItemScroller::setSelectedIndex(int index) {
    // With seven items, 6 is the last index accepted and 7 is ignored.
    if (index >= int(_items.size())) {
        return;
    }
    // The old button is switched off before the new one goes on, so selecting the same index again
    // ends with it selected.
    if (_selectedIndex >= 0) {
        _items[size_t(_selectedIndex)]->setSelected(false);
    }
    // Any negative index is stored and reported as -1.
    _selectedIndex = std::max(index, -1);
    if (_selectedIndex >= 0) {
        _items[size_t(_selectedIndex)]->setSelected(true);
    }
    // A listener may drop the last other owner of the list.
    const gpu::DisplayObjectPtr held = weak_from_this().lock();
    _onItemSelected.dispatch(*this, _selectedIndex);
}

std::optional<ItemPayload> ItemScroller::getItemPayload(int index) const {
    // The check comes before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= int(_payloads.size())) {
        return std::nullopt;
    }
    return _payloads[size_t(index)];
}

} // namespace app
