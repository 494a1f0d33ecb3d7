#pragma once
// Connects the corner button to the app. The state map makes it with the view at boot and
// both live as long as the app. It anchors the view at the visible top-left corner, picks the
// button for each state update (settings on the home and painting screens, close on the help
// screen and over any modal), turns taps into a settings request or a step back, and passes
// every change of the selected character on as the view's theme.
//
// While the painting screen is entering, the view takes no touches until the navigator has
// finished the transition. On leaving, the view stays until the navigator has finished too.

#include "app/view/surface/cornerbutton/CornerButton.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/inject/StateRoles.h"
#include "platform/signals/Connection.h"

#include <memory>
#include <string>

namespace navigation {
class StateHistory;
class StateNavigator;
} // namespace navigation

namespace app {

class CharacterSelectionChanged;
class ResolutionModel;

class CornerButtonMediator : public framework::StateMediator<CornerButton>,
                             public inject::UpdateBehaviour {
public:
    static constexpr int AREA_BORDER = 2;

    using Dependencies = inject::Deps<ResolutionModel, CharacterSelectionChanged,
                                      navigation::StateNavigator, navigation::StateHistory>;

    // Everything but the view outlives the mediator.
    CornerButtonMediator(std::shared_ptr<CornerButton> view, ResolutionModel& resolution,
                         CharacterSelectionChanged& characterSelectionChanged,
                         navigation::StateNavigator& navigator, navigation::StateHistory& history);

    void initialize() override;
    void outro() override;
    void updateState(const std::string& truncated, const std::string& full) override;

private:
    void view_settingsClick_handler();
    void view_closeClick_handler();
    void characterSelectionChanged_handler(const std::string& id);
    void setInputEnabled(bool isEnabled);

    ResolutionModel& _resolution;
    CharacterSelectionChanged& _characterSelectionChanged;
    navigation::StateNavigator& _navigator;
    navigation::StateHistory& _history;
    signals::ConnectionList _connections;
    signals::Connection _inputAfterTransition;
    signals::Connection _outroAfterTransition;
};

} // namespace app
