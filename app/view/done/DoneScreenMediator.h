#pragma once
// Connects the done room to the app. The state map makes it with its view on the first entry
// of the done state; both live as long as the app. Each entry shows the canvas model's picture
// at that moment and plays the room's intro 0.2 s later, from the floor view; a save that
// succeeded while the state is shown pops the saved plate (a failed one shows nothing, and its
// reason is the save's log line).
//
// Leaving reports at once: the room stays, with any running intro, under the incoming screen
// until the navigator has finished the transition; then it lets the picture go and hides.

#include "app/view/done/DoneScreen.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Connection.h"
#include "platform/tween/TweenHandle.h"

#include <memory>

namespace gpu {
class Juggler;
} // namespace gpu

namespace navigation {
class StateNavigator;
} // namespace navigation

namespace tween {
class Clock;
} // namespace tween

namespace app {

class CanvasModel;
class ResolutionModel;
class SaveCurrentImageResult;

class DoneScreenMediator : public framework::StateMediator<DoneScreen> {
public:
    static constexpr double IMAGE_SCALE = 0.75;
    static constexpr double INTRO_DELAY = 0.2; // seconds
    static constexpr int AREA_BORDER = 2;

    using Dependencies = inject::Deps<ResolutionModel, gpu::Juggler, navigation::StateNavigator,
                                      CanvasModel, SaveCurrentImageResult, tween::Clock>;

    // Everything but the view outlives the mediator.
    DoneScreenMediator(std::shared_ptr<DoneScreen> view, const ResolutionModel& resolution,
                       gpu::Juggler& juggler, navigation::StateNavigator& navigator,
                       const CanvasModel& canvasModel, SaveCurrentImageResult& saveResult,
                       tween::Clock& clock);
    ~DoneScreenMediator() override;

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;

private:
    void saveResult_handler(bool isSaved);
    void transitionFinished_handler();

    const ResolutionModel& _resolution;
    gpu::Juggler& _juggler;
    navigation::StateNavigator& _navigator;
    const CanvasModel& _canvasModel;
    SaveCurrentImageResult& _saveResult;
    tween::Clock& _clock;
    signals::Connection _saveConnection;
    signals::Connection _leaveConnection;
    tween::TweenHandle _delayedIntro;
};

} // namespace app
