/*
 * prepareValidation turns the requested state into scene groups and stores them as the target,
 * which the loading steps, the timing and the later release read. When a load is needed,
 * loadTarget keeps the callback and listens to the loader; each completion either asks for the
 * next missing group or starts the hold that ends in finish, which calls back. Releasing runs
 * apart from this: updateState arms a flag, and the end of the navigator's transition uses it up.
 */
#include "app/controller/reponders/AssetGuardResponder.h"

#include "app/model/ids/AssetMapId.h"
#include "app/model/ids/TrackId.h"
#include "app/utils/ActivityIndicatorUtil.h"

#include "framework/assets/AssetGroupLoader.h"
#include "framework/basis/Log.h"
#include "framework/service/ITracker.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace app {

namespace {

// The only candidates for unloading here; other groups the loader holds are left alone.
constexpr std::array<std::string_view, 3> SCENE_GROUPS = {
    AssetMapId::SCENE_HOME, AssetMapId::SCENE_DRAW, AssetMapId::SCENE_END};

} // namespace

AssetGuardResponder::AssetGuardResponder(navigation::StateNavigator& navigator,
                                         assets::AssetGroupLoader& loader,
                                         framework::ITracker& tracker, tween::Tweens& tweens,
                                         tween::Clock& clock)
    : _navigator(navigator), _loader(loader), _tracker(tracker), _tweens(tweens), _clock(clock),
      _transitionFinished(_navigator.onTransitionFinished.connect(
          this, &AssetGuardResponder::transitionFinished_handler)) {}

AssetGuardResponder::~AssetGuardResponder() {
    _hold.kill();
}

std::vector<std::string> AssetGuardResponder::groupsFor(const std::string& basePath) {
    if (basePath == "/bg/home_screen/") {
        return {std::string(AssetMapId::SCENE_HOME)};
    }
    if (basePath == "/bg/main_screen/") {
        return {std::string(AssetMapId::SCENE_DRAW)};
    }
    if (basePath == "/bg/done_screen/") {
        return {std::string(AssetMapId::SCENE_END)};
    }
    // Two groups are wanted here, so going from painting to help can unload only the end scene.
    if (basePath == "/bg/help_screen/") {
        return {std::string(AssetMapId::SCENE_HOME), std::string(AssetMapId::SCENE_DRAW)};
    }
    return {};
}

void AssetGuardResponder::initialize() {
    ActivityIndicatorUtil::initSpinner();
}

void AssetGuardResponder::prepareValidation(const std::string&, const std::string& full,
                                            std::function<void()> onPrepared) {
    // groupsFor compares whole paths, so the dynamic part has to go first; a modal over the
    // painting state then still yields the draw group.
    const std::string base = _navigator.getStateWithoutDynamic(full).path();
    std::vector<std::string> groups = groupsFor(base);
    if (groups.empty()) {
        onPrepared();
        return;
    }
    _target = std::move(groups);
    loadTarget(std::move(onPrepared));
}

void AssetGuardResponder::loadTarget(std::function<void()> onPrepared) {
    // A running load means waiting even if the target is loaded: loadNextMissing then asks for
    // nothing, and that load's completion moves things on.
    if (_loader.isLoaded(*_target) && !_loader.inProgress()) {
        onPrepared();
        return;
    }
    _onPrepared = std::move(onPrepared);
    ActivityIndicatorUtil::showSpinner();
    _startMs = _clock.now();
    // Connected before the first load call, so that a completion reported from within it would
    // still be heard.
    _loaderComplete = _loader.onComplete().connect(
        signals::ListenerKey(this, 0),
        [this](const std::string&, const std::vector<std::string>&) { loader_complete_handler(); });
    loadNextMissing();
}

void AssetGuardResponder::loadNextMissing() {
    const auto missing = std::find_if(_target->begin(), _target->end(), [this](const auto& id) {
        return !_loader.isGroupLoaded(id);
    });
    if (missing != _target->end()) {
        _loader.load({*missing});
    }
}

void AssetGuardResponder::loader_complete_handler() {
    if (!_loader.isLoaded(*_target)) {
        loadNextMissing();
        return;
    }
    // Without this, another load completing during the hold would start a second hold.
    _loaderComplete.disconnect();
    _hold = _tweens.delayedCall(SPINNER_HOLD_SECONDS, [this] { finish(); });
}

void AssetGuardResponder::finish() {
    ActivityIndicatorUtil::hideSpinner();
    const double elapsedMs = _clock.now() - _startMs;
    // The time includes the hold: groups that load in 400 ms are reported as about 1400.
    _tracker.timing(TrackId::LOADING, TrackId::ASSET_IDS(*_target),
                    int32_t(std::lround(elapsedMs)));
    // The member is emptied before the call, so the callback may start another validation that
    // stores its own.
    if (auto onPrepared = std::exchange(_onPrepared, nullptr)) {
        onPrepared();
    }
}

void AssetGuardResponder::updateState(const std::string&, const std::string&) {
    // Armed only once a target exists, because the transition handler dereferences it.
    _isReleaseDue = _target.has_value();
}

void AssetGuardResponder::transitionFinished_handler() {
    // Reading the flag also clears it, so one state update leads to at most one release.
    if (!std::exchange(_isReleaseDue, false)) {
        return;
    }
    for (const std::string_view group : SCENE_GROUPS) {
        const std::string id(group);
        const bool isWanted = std::find(_target->begin(), _target->end(), id) != _target->end();
        if (_loader.isGroupLoaded(id) && !isWanted) {
            framework::log().debug("Unloading: " + id);
            _loader.unload(id);
        }
    }
}

} // namespace app
