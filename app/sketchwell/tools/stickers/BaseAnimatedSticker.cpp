/*
 * Keeps the registered clips in two containers that add and remove change together: a vector that
 * owns them in order of age, and a map from a clip's address to its listeners. The last-frame
 * listener lasts as long as the registration, while the completion listener belongs to a single
 * play. Reaching the last frame takes a clip off the clock but leaves it registered, so its place
 * is freed only by remove, which destroy and clear both use.
 */
#include "app/sketchwell/tools/stickers/BaseAnimatedSticker.h"

#include "app/model/ids/SndId.h"
#include "framework/assets/SoundAssets.h"
#include "sketchwell/Sketchwell.h"

#include <algorithm>
#include <string>

namespace app {

namespace {

// The tag of the on-complete listener that `invoke` puts on a clip.
constexpr std::size_t ON_COMPLETE_TAG = 1;

} // namespace

BaseAnimatedSticker::BaseAnimatedSticker(framework::NativePacer& jug) : _jug(jug) {}

BaseAnimatedSticker::~BaseAnimatedSticker() {
    // The listeners carry a pointer to this controller, so they must go before it does. Called
    // from a destructor, this runs the class's own clear, never a subclass's override.
    clear();
}

// Null, a clip already registered and a full controller all give null and change nothing. The
// last-frame listener is connected here, ahead of the completion that play may connect later,
// which puts the clock removal and the draw end before the caller's function.
std::shared_ptr<clips::MovieClip> BaseAnimatedSticker::add(std::shared_ptr<clips::MovieClip> clip) {
    if (!clip || !hasInstanceCapacity() || isRegistered(*clip)) {
        return nullptr;
    }
    clip->gotoAndStop(1);
    _clipConnections.insert_or_assign(
        clip.get(), ClipConnections{clip->onFrameEvent().connect(
                                        this, &BaseAnimatedSticker::instance_lastFrame_handler),
                                    {}});
    _instances.push_back(clip);
    return clip;
}

void BaseAnimatedSticker::remove(const clips::MovieClip& clip) {
    const auto found = std::find_if(_instances.begin(), _instances.end(),
                                    [&](const auto& held) { return held.get() == &clip; });
    if (found == _instances.end()) {
        return;
    }
    // Held until the end of the call: the vector's entry may be the clip's last owner.
    const std::shared_ptr<clips::MovieClip> held = *found;
    _instances.erase(found);
    _clipConnections.erase(held.get());
    held->removeFromParent();
    _jug.remove(*held);
}

void BaseAnimatedSticker::invoke(const std::shared_ptr<clips::MovieClip>& clip,
                                 OnComplete onComplete) {
    play(clip, std::move(onComplete));
}

bool BaseAnimatedSticker::play(const std::shared_ptr<clips::MovieClip>& clip,
                               OnComplete onComplete) {
    // Every registered clip, and only such a clip, has the controller's connections.
    const auto connections = clip ? _clipConnections.find(clip.get()) : _clipConnections.end();
    if (connections == _clipConnections.end()) {
        return false;
    }
    clip->gotoAndStop(1);
    // A new play replaces the on-complete function of an earlier one.
    signals::Connection& completion = connections->second.onComplete;
    completion.disconnect();
    if (onComplete) {
        completion = clip->onFrameEvent().connect(
            signals::ListenerKey(this, ON_COMPLETE_TAG),
            [this, onComplete = std::move(onComplete)](const clips::FrameEvent& event) {
                if (event.type != clips::FrameEventType::LastFrame || event.movie == nullptr) {
                    return;
                }
                // Disconnected before the caller's function runs, as that function may destroy the
                // clip and with it the map entry looked up here.
                stopCompletion(*event.movie);
                onComplete(*event.movie);
            });
    }
    _jug.add(clip, false);
    // Without a living surface the clip still plays, only unreported.
    if (const auto owner = _owner.lock()) {
        owner->onDrawStarted().dispatch();
    }
    return true;
}

void BaseAnimatedSticker::destroy(const clips::MovieClip& clip) {
    remove(clip);
}

void BaseAnimatedSticker::clear() {
    // Takes the front anew each time, because remove erases from the vector and would invalidate a
    // running iterator.
    while (!_instances.empty()) {
        remove(*_instances.front());
    }
}

bool BaseAnimatedSticker::hasInstanceCapacity() const {
    // With the default maximum of 2, this holds for 0 or 1 registered clips and fails at 2.
    return int32_t(_instances.size()) < _maxInstances;
}

void BaseAnimatedSticker::playSound(assets::SoundAssets& snd, std::string_view id, double delayMs,
                                    bool killPreviousChannel) {
    framework::AudioGroup* stickers =
        snd.getGroup(std::string(SndId::FX)).getGroup(std::string(SndId::STICKERS));
    if (stickers != nullptr) {
        stickers->play(std::string(id), delayMs, killPreviousChannel);
    }
}

void BaseAnimatedSticker::instance_lastFrame_handler(const clips::FrameEvent& event) {
    if (event.type != clips::FrameEventType::LastFrame || event.movie == nullptr) {
        return;
    }
    _jug.remove(*event.movie);
    if (const auto owner = _owner.lock()) {
        owner->onDrawEnded().dispatch();
    }
}

bool BaseAnimatedSticker::isRegistered(const clips::MovieClip& clip) const {
    return std::any_of(_instances.begin(), _instances.end(),
                       [&](const auto& held) { return held.get() == &clip; });
}

// The on-complete function runs once per play.
void BaseAnimatedSticker::stopCompletion(const clips::MovieClip& clip) {
    // A clip that has been unregistered has no entry, and nothing is done for it.
    if (const auto found = _clipConnections.find(&clip); found != _clipConnections.end()) {
        found->second.onComplete.disconnect();
    }
}

} // namespace app
