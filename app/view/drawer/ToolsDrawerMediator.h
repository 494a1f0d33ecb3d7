#pragma once
// Connects the tools drawer to the painting state. The state map makes it with the view on the
// first entry to the painting screen; both live as long as the app. It anchors the view at the
// visible stage's top-right corner, builds it and has the two drawers' mediators made.
//
// Entering: the selected character's theme at once, then the first visit's choreography, which
// the transition waits for (5.3 s), or on later visits the slide in alone, with the transition
// complete at once. While shown, a change of character cross-fades the theme. Leaving: 250 ms
// later the drawers slide out (closing the lower drawer first), and then the transition out
// completes and the view hides.

#include "app/view/drawer/ToolsDrawer.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Connection.h"
#include "platform/tween/Clock.h"

#include <functional>
#include <memory>
#include <string>

namespace inject {
class MediatorMap;
}

namespace app {

class CharacterModel;
class CharacterSelectionChanged;
class ResolutionModel;

class ToolsDrawerMediator : public framework::StateMediator<ToolsDrawer> {
public:
    static constexpr double OUTRO_DELAY_MS = 250;

    using Dependencies = inject::Deps<ResolutionModel, CharacterSelectionChanged, CharacterModel,
                                      inject::MediatorMap, tween::Clock>;

    // Everything but the view outlives the mediator.
    ToolsDrawerMediator(std::shared_ptr<ToolsDrawer> view, ResolutionModel& resolution,
                        CharacterSelectionChanged& characterSelectionChanged,
                        CharacterModel& characters, inject::MediatorMap& mediatorMap,
                        tween::Clock& clock);
    ~ToolsDrawerMediator() override;

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;

protected:
    void switchCharacter(const std::string& id, double time = ToolsDrawer::DEFAULT_THEME_TIME);

private:
    std::function<void()> whileAlive(std::function<void()> call) const;
    void cancelOutroDelay();

    ResolutionModel& _resolution;
    CharacterSelectionChanged& _characterSelectionChanged;
    CharacterModel& _characters;
    inject::MediatorMap& _mediatorMap;
    tween::Clock& _clock;
    bool _firstIntro = true;
    tween::TimerId _outroDelayId;
    signals::Connection _characterConnection;
    std::shared_ptr<const void> _life = std::make_shared<int>(0);
};

} // namespace app
