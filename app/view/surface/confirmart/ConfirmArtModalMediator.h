#pragma once
// Connects the confirm-art modal to the app. The state map makes it with the view on the first
// entry to a confirm-art state and keeps both. On each entry it reads the art id from the
// state's last segment, shows the picture on the canvas beside that art, and takes the theme of
// the selected character. The left button closes the modal; the right one selects the art
// first. The transitions complete when the buttons have risen or sunk.

#include "app/view/surface/confirmart/ConfirmArtModal.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Connection.h"

#include <memory>
#include <string>

namespace navigation {
class StateNavigator;
}

namespace app {

class ArtModel;
class CanvasModel;
class CharacterModel;

class ConfirmArtModalMediator : public framework::StateMediator<ConfirmArtModal> {
public:
    // The snapshot's scale: half the canvas area, as the buttons show it.
    static constexpr double SNAPSHOT_SCALE = 0.5;

    using Dependencies =
        inject::Deps<CanvasModel, navigation::StateNavigator, ArtModel, CharacterModel>;

    // Everything but the view outlives the mediator.
    ConfirmArtModalMediator(std::shared_ptr<ConfirmArtModal> view, CanvasModel& canvasModel,
                            navigation::StateNavigator& navigator, ArtModel& artModel,
                            const CharacterModel& characters);

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;

    // The art id of the last entry.
    const std::string& targetId() const { return _targetId; }

private:
    void view_currentSelected_handler();
    void view_targetSelected_handler();

    CanvasModel& _canvasModel;
    navigation::StateNavigator& _navigator;
    ArtModel& _artModel;
    const CharacterModel& _characters;
    std::string _targetId;
    signals::ConnectionList _connections;
};

} // namespace app
