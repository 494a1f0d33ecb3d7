#pragma once
// A node of the sound tree that holds other nodes by id, in the order they were added, and owns
// them. Every change of its transform is pushed to each child in that order (see AudioBase), so
// a child's volume is its default volume times its parent's current volume, up to the root.
//
// The asset service builds the app's tree ("fx" with "stickers", and "voice") and hands out its
// groups; views play items through getItem or play, and stop them with stopAll.

#include "framework/sound/AudioBase.h"
#include "framework/sound/AudioItem.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framework {

class AudioGroup : public AudioBase {
public:
    // `clock` times the delayed plays of the items made by addItem; it outlives the group.
    explicit AudioGroup(tween::Clock& clock, std::string id = {},
                        const std::optional<SoundTransform>& defaultTransform = std::nullopt);
    ~AudioGroup() override;

    // Takes the child and gives it the group's transform. A child whose id the group holds
    // already is a programming error: throws std::invalid_argument
    // "Child with id (<id>) already added." and leaves the group as it was.
    IAudio& add(std::unique_ptr<IAudio> child);
    AudioItem& addItem(const std::string& id, std::unique_ptr<runtime::ISound> sound,
                       const std::optional<SoundTransform>& defaultTransform = std::nullopt);
    AudioGroup& addGroup(const std::string& id,
                         const std::optional<SoundTransform>& defaultTransform = std::nullopt);
    // Hands the child back (destroyed first when asked), or null for an unknown id.
    std::unique_ptr<IAudio> remove(const std::string& id, bool destroy = false);

    // Each gives the direct child item with the id, or null when there is none (a group's id
    // included). play stops everything in an exclusive group first.
    AudioItem* play(const std::string& id, double delayMs = 0, bool killPreviousChannel = true);
    AudioItem* resume(const std::string& id);
    AudioItem* stop(const std::string& id);
    void stopAll();

    // Over the direct children only; a getter gives null when no child of that kind has the id.
    bool hasAudio(const std::string& id) const { return getAudio(id) != nullptr; }
    IAudio* getAudio(const std::string& id) const;
    bool hasItem(const std::string& id) const { return getItem(id) != nullptr; }
    AudioItem* getItem(const std::string& id) const;
    bool hasGroup(const std::string& id) const { return getGroup(id) != nullptr; }
    AudioGroup* getGroup(const std::string& id) const;
    bool hasGroupChildren() const;

    const std::vector<std::string>& ids() const { return _ids; }
    int numChildren() const { return int(_ids.size()); }
    bool exclusive() const { return _exclusive; }
    void setExclusive(bool exclusive) { _exclusive = exclusive; }

    void destroy() override;
    bool isPlaying() const override;
    // The children's peaks summed and divided by the number of children playing; 0 when none is.
    double leftPeak() const override;
    double rightPeak() const override;

protected:
    void applyTransformUpdate() override;

private:
    tween::Clock& _clock;
    std::vector<std::string> _ids;
    std::map<std::string, std::unique_ptr<IAudio>, std::less<>> _children;
    bool _exclusive = false;
};

} // namespace framework
