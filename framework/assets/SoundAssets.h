#pragma once
// The app's sound tree and the volume over every sound. AssetGroupLoader files each decoded
// sound of a group's sound folders into the tree (SoundFolder.h says where) and takes the
// group's items out again when it is unloaded; views take a group by name and play its items.
//
// Several folders merge into one tree: "data/snd/fx" and "data/loc/en-GB/snd/voice" give the
// groups "fx" and "voice" side by side, and a folder name met twice is one group. A sound id
// that its group holds already is logged and the second sound dropped. Groups, once made, stay
// for the life of the tree, so a reference to one stays valid; an item lives as long as the
// asset group that brought it is loaded.

#include "framework/assets/SoundFolder.h"
#include "framework/sound/AudioMixer.h"

#include <memory>
#include <string>
#include <vector>

namespace runtime {
class ISound;
class ISoundSystem;
} // namespace runtime
namespace tween {
class Clock;
}

namespace assets {

class SoundAssets {
public:
    // `clock` and `system` outlive the sound assets.
    SoundAssets(tween::Clock& clock, runtime::ISoundSystem& system);
    ~SoundAssets();
    SoundAssets(const SoundAssets&) = delete;
    SoundAssets& operator=(const SoundAssets&) = delete;

    // For every sound: 0 mutes, 1 is full; held to 0..1, and a value that is not a number
    // counts as 1.
    void setVolume(double volume);
    double volume() const;
    // Stops every sound, in the tree or not.
    void stopAll();
    // The top-level group of that name ("fx", "voice"); an empty stand-in group, and a critical
    // log line, when the tree has none.
    framework::AudioGroup& getGroup(const std::string& name);

    framework::AudioMixer& mixer() { return *_mixer; }
    runtime::ISoundSystem& system() { return _system; }

    // For the loader. The group at `path`, made with its parents where missing; null, with
    // `error`, when an item holds one of the names.
    framework::AudioGroup* ensureGroup(const SoundGroupPath& path, std::string& error);
    // Files the sound under the asset group; returns the error (a duplicate id, no group),
    // empty on success.
    std::string addSound(const std::string& assetGroupId, const SoundGroupPath& path,
                         const std::string& id, std::unique_ptr<runtime::ISound> sound);
    // Removes and destroys the items the asset group brought.
    void releaseGroup(const std::string& assetGroupId);

private:
    struct Owned {
        std::string assetGroupId;
        SoundGroupPath path;
        std::string id;
    };

    framework::AudioGroup* findGroup(const SoundGroupPath& path) const;

    tween::Clock& _clock;
    runtime::ISoundSystem& _system;
    std::unique_ptr<framework::AudioMixer> _mixer;
    std::unique_ptr<framework::AudioGroup> _standIn;
    std::vector<Owned> _owned;
};

std::string joinGroupPath(const SoundGroupPath& path);

} // namespace assets
