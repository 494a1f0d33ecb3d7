#include "app/view/drawer/scrollers/ArtScroller.h"

namespace app {

void ArtScroller::add(const std::string& defaultId, const std::string& selectedId) {
    addImages(defaultId, selectedId);
}

// The item selected before is forgotten without being deselected.
void ArtScroller::item_trigger_handler(components::ToggleCrossFaderButton& btn) {
    _selectedIndex = -1;
    ItemScroller::item_trigger_handler(btn);
}

} // namespace app
