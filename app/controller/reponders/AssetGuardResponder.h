#pragma once
// Keeps a screen's scene asset groups loaded before its views enter, and releases the scene
// groups it does not need once the transition into it has finished: a screen left may keep its
// view on show until then (the done room stays under the next screen's intros), so its textures
// go only when nothing draws them. Mapped to the home, painting, help and done
// screens; a modal over one of them finds its groups loaded and passes at once.
//
// A screen whose groups are all loaded (and no load running) enters at once. Otherwise the
// spinner shows, the missing groups load one per call, and one second after the last of them the
// spinner hides, the load's timing goes to the tracker and the screen enters. The guard has no
// time limit: the loader reports completion even for a missing or broken file.

#include "platform/inject/Dependencies.h"
#include "platform/inject/StateRoles.h"
#include "platform/signals/Connection.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace assets {
class AssetGroupLoader;
}
namespace framework {
class ITracker;
}
namespace navigation {
class StateNavigator;
}
namespace tween {
class Clock;
class Tweens;
} // namespace tween

namespace app {

class AssetGuardResponder : public inject::InitializeBehaviour,
                            public inject::AsyncValidationBehaviour,
                            public inject::UpdateBehaviour {
public:
    static constexpr double SPINNER_HOLD_SECONDS = 1;

    using Dependencies = inject::Deps<navigation::StateNavigator, assets::AssetGroupLoader,
                                      framework::ITracker, tween::Tweens, tween::Clock>;

    // Everything outlives the responder.
    AssetGuardResponder(navigation::StateNavigator& navigator, assets::AssetGroupLoader& loader,
                        framework::ITracker& tracker, tween::Tweens& tweens, tween::Clock& clock);
    // A hold still running ends with it: the tweens may outlive the responder.
    ~AssetGuardResponder() override;
    AssetGuardResponder(const AssetGuardResponder&) = delete;
    AssetGuardResponder& operator=(const AssetGuardResponder&) = delete;

    // The scene groups a base state needs, in loading order; none for any other state.
    static std::vector<std::string> groupsFor(const std::string& basePath);

    void initialize() override;
    void prepareValidation(const std::string& truncated, const std::string& full,
                           std::function<void()> onPrepared) override;
    bool validate(const std::string&, const std::string&) override { return true; }
    void updateState(const std::string& truncated, const std::string& full) override;

private:
    void loadTarget(std::function<void()> onPrepared);
    void loader_complete_handler();
    void loadNextMissing();
    void finish();
    void transitionFinished_handler();

    navigation::StateNavigator& _navigator;
    assets::AssetGroupLoader& _loader;
    framework::ITracker& _tracker;
    tween::Tweens& _tweens;
    tween::Clock& _clock;
    std::optional<std::vector<std::string>> _target;
    std::function<void()> _onPrepared;
    double _startMs = 0;
    signals::Connection _loaderComplete;
    tween::TweenHandle _hold;
    bool _isReleaseDue = false;
    signals::Connection _transitionFinished;
};

} // namespace app
