#include "app/view/drawer/scrollers/StickerScroller.h"

#include "app/view/components/ToggleCrossFaderButton.h"

namespace app {

void StickerScroller::setSize(double width, double height) {
    ItemScroller::setSize(width - NARROWING, height);
}

void StickerScroller::add(const std::string& defaultId, const std::string& selectedId) {
    const auto btn = addImages(defaultId, selectedId);
    const double widest = viewWidth() - ITEM_MARGIN;
    // A list not sized yet has no width to fit.
    if (widest <= 0 || btn->width() <= widest) {
        return;
    }
    btn->setWidth(widest);
    btn->setScaleY(btn->scaleX());
    validate();
}

} // namespace app
