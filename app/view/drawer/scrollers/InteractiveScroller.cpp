/*
 * Forwards to addImages, so the item carries the default id.
 */
#include "app/view/drawer/scrollers/InteractiveScroller.h"

namespace app {

void InteractiveScroller::add(const std::string& defaultId, const std::string& selectedId) {
    addImages(defaultId, selectedId);
}

} // namespace app
