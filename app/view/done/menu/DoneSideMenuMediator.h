#pragma once
// Connects the done screen's side menu to the app. The state map makes it with its view on the
// first entry of the done state; both live as long as the app.
//
// Each entry themes the menu at once in the selected character's colour, completes the
// transition in, slides the menu in and drops the done state's own history entry, so that a
// step back from the painting screen never returns here. Back returns to painting; Save asks
// for the save, and a save that failed offers Save again; a character button clears the
// canvas, selects its character and returns to painting. Leaving completes when the menu has
// slid out.

#include "app/view/done/menu/DoneSideMenu.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Connection.h"

#include <memory>
#include <string_view>

namespace gpu {
class Juggler;
}
namespace navigation {
class StateHistory;
class StateNavigator;
} // namespace navigation

namespace app {

class CanvasModel;
class CharacterModel;
class ReqSaveCurrentImage;
class ResolutionModel;
class SaveCurrentImageResult;

class DoneSideMenuMediator : public framework::StateMediator<DoneSideMenu> {
public:
    static constexpr std::string_view MAIN_SCREEN = "/bg/main_screen/";

    using Dependencies = inject::Deps<ResolutionModel, CharacterModel, gpu::Juggler,
                                      navigation::StateNavigator, navigation::StateHistory,
                                      ReqSaveCurrentImage, SaveCurrentImageResult, CanvasModel>;

    // Everything but the view outlives the mediator.
    DoneSideMenuMediator(std::shared_ptr<DoneSideMenu> view, const ResolutionModel& resolution,
                         CharacterModel& characters, gpu::Juggler& juggler,
                         navigation::StateNavigator& navigator, navigation::StateHistory& history,
                         ReqSaveCurrentImage& reqSaveCurrentImage,
                         SaveCurrentImageResult& saveResult, CanvasModel& canvasModel);
    ~DoneSideMenuMediator() override;

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;

private:
    void backClick_handler();
    void saveClick_handler();
    void mossaClick_handler();
    void tibbetClick_handler();
    void saveResult_handler(bool isSaved);
    void startOver(std::string_view characterId);

    const ResolutionModel& _resolution;
    CharacterModel& _characters;
    gpu::Juggler& _juggler;
    navigation::StateNavigator& _navigator;
    navigation::StateHistory& _history;
    ReqSaveCurrentImage& _reqSaveCurrentImage;
    SaveCurrentImageResult& _saveResult;
    CanvasModel& _canvasModel;
    // The view's slide-out report holds it weakly: a mediator gone first is not called.
    std::shared_ptr<DoneSideMenuMediator*> _self;
    signals::ConnectionList _connections;
};

} // namespace app
