#pragma once
// Connects the drawer handle to the app. The state map makes it with the view on the first
// entry to the painting state; both live as long as the app. It anchors the view at the
// stage's top-right corner, forwards the handle's taps to `DrawerHandleClick`, moves the view
// with every x the lower drawer reports (also while hidden), and tints the line with the
// selected character's colour while the painting state is shown.
//
// Visibility: shown at once on entry and whenever no modal state lies over the painting state;
// hidden 100 ms after one is laid over it. On leaving, the view stays until the navigator has
// finished the whole transition.

#include "app/view/surface/handle/DrawerHandles.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/inject/StateRoles.h"
#include "platform/native/Geometry.h"
#include "platform/signals/Connection.h"
#include "platform/tween/Clock.h"

#include <memory>
#include <string>

namespace navigation {
class StateNavigator;
} // namespace navigation

namespace app {

class CharacterModel;
class CharacterSelectionChanged;
class DrawerHandleClick;
class LowerDrawerSetX;
class ResolutionModel;

class DrawerHandlesMediator : public framework::StateMediator<DrawerHandles>,
                              public inject::UpdateBehaviour {
public:
    static constexpr double HIDE_DELAY_MS = 100;

    using Dependencies =
        inject::Deps<ResolutionModel, LowerDrawerSetX, CharacterModel, CharacterSelectionChanged,
                     DrawerHandleClick, navigation::StateNavigator, tween::Clock>;

    // Everything but the view outlives the mediator.
    DrawerHandlesMediator(std::shared_ptr<DrawerHandles> view, ResolutionModel& resolution,
                          LowerDrawerSetX& lowerDrawerSetX, CharacterModel& characters,
                          CharacterSelectionChanged& characterSelectionChanged,
                          DrawerHandleClick& drawerHandleClick,
                          navigation::StateNavigator& navigator, tween::Clock& clock);
    ~DrawerHandlesMediator() override;

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;
    void outroComplete() override;
    void updateState(const std::string& truncated, const std::string& full) override;

    void lowerDrawerSetX_handler(double x);

protected:
    void switchCharacter(const std::string& id, double time = DrawerHandles::DEFAULT_TINT_TIME);

private:
    void cancelHide();

    ResolutionModel& _resolution;
    LowerDrawerSetX& _lowerDrawerSetX;
    CharacterModel& _characters;
    CharacterSelectionChanged& _characterSelectionChanged;
    DrawerHandleClick& _drawerHandleClick;
    navigation::StateNavigator& _navigator;
    tween::Clock& _clock;
    native::Point _position;
    tween::TimerId _hideDelayId;
    signals::ConnectionList _connections;
    // While the painting state is shown.
    signals::Connection _characterChanged;
    signals::Connection _outroAfterTransition;
};

} // namespace app
