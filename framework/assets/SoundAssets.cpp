/*
 * Keeps loaded sounds in a tree of audio groups whose root is the mixer, and remembers which asset
 * group brought each one. `addSound` walks or builds the path, adds the sound and records it in
 * `_owned`. `releaseGroup` later uses those records to find and remove just that asset group's
 * sounds. Bad names come back as error text, while a failed group lookup by name is logged.
 */
#include "framework/assets/SoundAssets.h"

#include "framework/basis/Log.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/SoundSystem.h"

#include <algorithm>
#include <cmath>

namespace assets {

std::string joinGroupPath(const SoundGroupPath& path) {
    std::string text;
    for (const std::string& part : path) {
        // The separator goes in only once there is text before it: the parts "vo" and "home" give
        // "vo/home".
        text += (text.empty() ? "" : "/") + part;
    }
    return text;
}

SoundAssets::SoundAssets(tween::Clock& clock, runtime::ISoundSystem& system)
    : _clock(clock), _system(system),
      _mixer(std::make_unique<framework::AudioMixer>(clock, system)) {}

SoundAssets::~SoundAssets() = default;

void SoundAssets::setVolume(double volume) {
    // NaN must be caught first, because `clamp` compares and would let it through; it counts as
    // full volume.
    _mixer->setGlobalVolume(std::isnan(volume) ? 1.0 : std::clamp(volume, 0.0, 1.0));
}

double SoundAssets::volume() const {
    return _mixer->globalVolume();
}

void SoundAssets::stopAll() {
    _mixer->stopAll();
    _mixer->globalStop();
}

framework::AudioGroup& SoundAssets::getGroup(const std::string& name) {
    if (framework::AudioGroup* group = _mixer->getGroup(name)) {
        return *group;
    }
    framework::log().critical("Sound group not found: " + name);
    // Made on the first miss and shared by later ones. It is not added to the mixer, and it lets
    // callers have a valid reference for an unknown name.
    if (_standIn == nullptr) {
        _standIn = std::make_unique<framework::AudioGroup>(_clock, "missing");
    }
    return *_standIn;
}

framework::AudioGroup* SoundAssets::findGroup(const SoundGroupPath& path) const {
    // An empty path gives the mixer itself, here and in `ensureGroup`.
    framework::AudioGroup* group = _mixer.get();
    for (const std::string& name : path) {
        if (group == nullptr) {
            return nullptr;
        }
        group = group->getGroup(name);
    }
    return group;
}

framework::AudioGroup* SoundAssets::ensureGroup(const SoundGroupPath& path, std::string& error) {
    framework::AudioGroup* group = _mixer.get();
    for (const std::string& name : path) {
        if (framework::AudioGroup* child = group->getGroup(name)) {
            group = child;
            continue;
        }
        // Sounds and child groups share one set of names within a group, so a group can't be
        // created over a sound.
        if (group->hasAudio(name)) {
            error = "a sound holds the group's name: " + joinGroupPath(path);
            return nullptr;
        }
        group = &group->addGroup(name);
    }
    return group;
}

std::string SoundAssets::addSound(const std::string& assetGroupId, const SoundGroupPath& path,
                                  const std::string& id, std::unique_ptr<runtime::ISound> sound) {
    std::string error;
    framework::AudioGroup* group = ensureGroup(path, error);
    if (group == nullptr) {
        return error;
    }
    // The group's own add throws on a repeated id; a second sound of one name is bad data.
    if (group->hasAudio(id)) {
        // The message needs the full name: a second "intro" under "vo" is reported as "vo/intro".
        SoundGroupPath full = path;
        full.push_back(id);
        return "duplicate sound id: " + joinGroupPath(full);
    }
    group->addItem(id, std::move(sound));
    // Recorded only after the add succeeded, so a refused duplicate can't make a later release
    // remove the first sound.
    _owned.push_back({assetGroupId, path, id});
    return {};
}

void SoundAssets::releaseGroup(const std::string& assetGroupId) {
    for (const Owned& owned : _owned) {
        if (owned.assetGroupId != assetGroupId) {
            continue;
        }
        // The path is looked up again instead of keeping a group pointer, so a group that has gone
        // is simply passed over.
        if (framework::AudioGroup* group = findGroup(owned.path)) {
            group->remove(owned.id, true);
        }
    }
    // The records go after the loop, since erasing during it would invalidate its iterators. Audio
    // groups made for the paths are left in place, even when empty.
    std::erase_if(_owned, [&](const Owned& owned) { return owned.assetGroupId == assetGroupId; });
}

} // namespace assets
