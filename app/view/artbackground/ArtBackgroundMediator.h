#pragma once
// Connects the art background to the app. The state map makes it with its view on the first
// entry of the painting state; both live as long as the app. It places the view at the
// canvas's corner, lends the view's picture to the canvas model for the complete picture, and
// shows each loaded background picture; a loaded outline drawing, or art the registry does not
// know, empties the view.
//
// Leaving the painting state reports at once, and the view stays under the incoming screen
// until the navigator has finished the transition.

#include "app/view/artbackground/ArtBackground.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Connection.h"

#include <memory>
#include <string>

namespace native {
class Bitmap;
} // namespace native

namespace navigation {
class StateNavigator;
} // namespace navigation

namespace app {

class ArtLoaded;
class ArtModel;
class CanvasModel;

class ArtBackgroundMediator : public framework::StateMediator<ArtBackground> {
public:
    using Dependencies = inject::Deps<CanvasModel, ArtModel, ArtLoaded, navigation::StateNavigator>;

    // Everything but the view outlives the mediator.
    ArtBackgroundMediator(std::shared_ptr<ArtBackground> view, CanvasModel& canvasModel,
                          const ArtModel& artModel, ArtLoaded& artLoaded,
                          navigation::StateNavigator& navigator);
    ~ArtBackgroundMediator() override;

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;

private:
    void artLoaded_handler(const std::string& id, std::shared_ptr<native::Bitmap> image);

    CanvasModel& _canvasModel;
    const ArtModel& _artModel;
    ArtLoaded& _artLoaded;
    navigation::StateNavigator& _navigator;
    signals::ConnectionList _connections;
    signals::Connection _hideAfterTransition;
};

} // namespace app
