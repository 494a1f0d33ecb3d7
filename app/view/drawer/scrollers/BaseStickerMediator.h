#pragma once
// The shared part of the two sticker lists' mediators. A tap on a sticker list selects the item
// in the sticker registry when it is an image sticker there, else in the special item registry
// when it is an animated sticker; both ignore the id they hold already, so tapping the current
// sticker again changes nothing but the bob. The subclasses fill their list on `initialize`;
// the listener goes with the mediator.
//
// The list is kept twice: as the character list it fills and as the item list it listens to.

#include "app/view/drawer/scrollers/ISimpleScroller.h"
#include "app/view/drawer/scrollers/ItemScroller.h"

#include "platform/inject/Mediator.h"
#include "platform/signals/Connection.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

class InteractiveModel;
class StickerModel;

class BaseStickerMediator : public inject::Mediator {
public:
    void initialize() override;
    void destroy() override { _connections.clear(); }

    void itemSelected_handler(ItemScroller& scroller, int index);

protected:
    // The view is a sticker list, both an ItemScroller and an ISimpleScroller; the models
    // outlive the mediator.
    template <typename View>
    BaseStickerMediator(const std::shared_ptr<View>& view, StickerModel& stickerModel,
                        InteractiveModel& interactiveModel)
        : _viewAsStickerScroller(view), _viewAsItemScroller(view), _stickerModel(stickerModel),
          _interactiveModel(interactiveModel) {}

    // Each id's icon and selected icon, in order; ids the registry does not hold are passed over.
    void addStickers(const std::vector<std::string>& ids);
    void addInteractives(const std::vector<std::string>& ids);

    std::shared_ptr<ISimpleScroller> _viewAsStickerScroller;
    std::shared_ptr<ItemScroller> _viewAsItemScroller;
    StickerModel& _stickerModel;
    InteractiveModel& _interactiveModel;

private:
    signals::ConnectionList _connections;
};

} // namespace app
