#pragma once
// Connects the art list to the app. On `initialize` it fills the list once from the art
// registry, the outline drawings first and then the background pictures, each group in
// registration order. A tap on an art item selects it in the art model at once, or, while the
// painting holds unsaved changes, asks the navigator for the confirm-art modal of that art,
// which decides. Every tap acts, the art chosen already too. Its listener goes with it.

#include "app/view/drawer/scrollers/ArtScroller.h"

#include "platform/inject/Dependencies.h"
#include "platform/inject/Mediator.h"
#include "platform/signals/Connection.h"

#include <memory>

namespace navigation {
class StateNavigator;
}

namespace app {

class ArtModel;
class CanvasModel;

class ArtScrollerMediator : public inject::Mediator {
public:
    using Dependencies = inject::Deps<ArtModel, CanvasModel, navigation::StateNavigator>;

    // The models and the navigator outlive the mediator.
    ArtScrollerMediator(std::shared_ptr<ArtScroller> view, ArtModel& artModel,
                        const CanvasModel& canvasModel, navigation::StateNavigator& navigator);

    void initialize() override;
    void destroy() override { _connections.clear(); }

    void itemSelected_handler(ItemScroller& scroller, int index);

private:
    void addArt();

    std::shared_ptr<ArtScroller> _view;
    ArtModel& _artModel;
    const CanvasModel& _canvasModel;
    navigation::StateNavigator& _navigator;
    signals::ConnectionList _connections;
};

} // namespace app
