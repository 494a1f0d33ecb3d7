#pragma once
// Connects the home screen to the app. The state map makes it with the view at boot and both
// live as long as the app. It gives the view the animation clock, places it at the stage's
// centre and builds it; entering completes at once and plays the intro; leaving silences any
// spoken line, pending or playing, and completes only when the outro has ended. A character
// button's click selects that character and requests the painting screen.

#include "app/view/home/HomeScreen.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Connection.h"

#include <memory>

namespace assets {
class SoundAssets;
}
namespace gpu {
class Juggler;
}
namespace navigation {
class StateNavigator;
}

namespace app {

class CharacterModel;
class ResolutionModel;

class HomeScreenMediator : public framework::StateMediator<HomeScreen> {
public:
    static constexpr const char* PAINTING_STATE = "/bg/main_screen/";

    using Dependencies = inject::Deps<ResolutionModel, gpu::Juggler, navigation::StateNavigator,
                                      CharacterModel, assets::SoundAssets>;

    // Everything but the view outlives the mediator.
    HomeScreenMediator(std::shared_ptr<HomeScreen> view, ResolutionModel& resolution,
                       gpu::Juggler& juggler, navigation::StateNavigator& navigator,
                       CharacterModel& characters, assets::SoundAssets& sounds);

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;

private:
    void mossa_click_handler();
    void tibbet_click_handler();

    ResolutionModel& _resolution;
    gpu::Juggler& _juggler;
    navigation::StateNavigator& _navigator;
    CharacterModel& _characters;
    assets::SoundAssets& _sounds;
    signals::ConnectionList _connections;
};

} // namespace app
