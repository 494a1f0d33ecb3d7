/*
 * Holds child nodes in a map for lookup by id, with a separate list of ids for the order they were
 * added. Adding and removing must keep the two in step. Transform changes, stops and destruction
 * walk a copy of the list and look each id up again, so a child removed on the way is skipped.
 * Playback calls reach direct items, while stopAll also goes down into nested groups.
 */
#include "framework/sound/AudioGroup.h"

#include "platform/runtime/Sound.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace framework {

AudioGroup::AudioGroup(tween::Clock& clock, std::string id,
                       const std::optional<SoundTransform>& defaultTransform)
    : AudioBase(std::move(id), true, defaultTransform), _clock(clock) {}

AudioGroup::~AudioGroup() = default;

IAudio& AudioGroup::add(std::unique_ptr<IAudio> child) {
    if (!child) {
        throw std::invalid_argument("A null child cannot be added.");
    }
    // The id is copied because the child is moved into the map below. The duplicate check runs
    // before either container changes.
    const std::string id = child->id();
    if (_children.contains(id)) {
        throw std::invalid_argument("Child with id (" + id + ") already added.");
    }
    IAudio& added = *child;
    _ids.push_back(id);
    _children.emplace(id, std::move(child));
    // The child combines this with its own default: a group at 0.5 and a child default of 0.4 give
    // 0.2 while the child is relative. In a muted group the child starts muted.
    added.setTransform(_transform);
    return added;
}

AudioItem& AudioGroup::addItem(const std::string& id, std::unique_ptr<runtime::ISound> sound,
                               const std::optional<SoundTransform>& defaultTransform) {
    return static_cast<AudioItem&>(
        add(std::make_unique<AudioItem>(_clock, std::move(sound), id, defaultTransform)));
}

AudioGroup& AudioGroup::addGroup(const std::string& id,
                                 const std::optional<SoundTransform>& defaultTransform) {
    return static_cast<AudioGroup&>(
        add(std::make_unique<AudioGroup>(_clock, id, defaultTransform)));
}

// Without the destroy flag the child keeps its current transform and state, and the caller becomes
// its owner.
std::unique_ptr<IAudio> AudioGroup::remove(const std::string& id, bool destroy) {
    auto found = _children.find(id);
    if (found == _children.end()) {
        return nullptr;
    }
    std::unique_ptr<IAudio> child = std::move(found->second);
    _children.erase(found);
    std::erase(_ids, id);
    if (destroy) {
        child->destroy();
    }
    return child;
}

AudioItem* AudioGroup::play(const std::string& id, double delayMs, bool killPreviousChannel) {
    // The lookup comes before the exclusive stop, so an unknown id leaves whatever is playing
    // alone.
    AudioItem* item = getItem(id);
    if (item == nullptr) {
        return nullptr;
    }
    if (_exclusive) {
        stopAll();
    }
    item->play(delayMs, killPreviousChannel);
    return item;
}

AudioItem* AudioGroup::resume(const std::string& id) {
    AudioItem* item = getItem(id);
    if (item != nullptr) {
        item->resume();
    }
    return item;
}

AudioItem* AudioGroup::stop(const std::string& id) {
    AudioItem* item = getItem(id);
    if (item != nullptr) {
        item->stop();
    }
    return item;
}

void AudioGroup::stopAll() {
    // By id on a copy: a listener of a stop may change the group.
    const std::vector<std::string> ids = _ids;
    for (const auto& id : ids) {
        if (AudioItem* item = getItem(id)) {
            item->stop();
        } else if (AudioGroup* group = getGroup(id)) {
            group->stopAll();
        }
    }
}

IAudio* AudioGroup::getAudio(const std::string& id) const {
    auto found = _children.find(id);
    return found != _children.end() ? found->second.get() : nullptr;
}

AudioItem* AudioGroup::getItem(const std::string& id) const {
    // The cast gives null both for an unknown id and for a child that is a group.
    return dynamic_cast<AudioItem*>(getAudio(id));
}

AudioGroup* AudioGroup::getGroup(const std::string& id) const {
    return dynamic_cast<AudioGroup*>(getAudio(id));
}

bool AudioGroup::hasGroupChildren() const {
    return std::any_of(_children.begin(), _children.end(),
                       [](const auto& child) { return child.second->isGroup(); });
}

// Children are looked up by the stored ids because a destroyed AudioBase clears its own. The base
// call comes last and resets this group's id and transforms.
void AudioGroup::destroy() {
    const std::vector<std::string> ids = _ids;
    for (const auto& id : ids) {
        if (IAudio* child = getAudio(id)) {
            child->destroy();
        }
    }
    _ids.clear();
    _children.clear();
    AudioBase::destroy();
}

// Asks the children each time instead of using the inherited flag, so a group plays as long as
// something below it does.
bool AudioGroup::isPlaying() const {
    return std::any_of(_children.begin(), _children.end(),
                       [](const auto& child) { return child.second->isPlaying(); });
}

// A nested group counts as one child with its own average: an item at 0.8 beside a playing group
// at 0.4 gives 1.2 / 2 = 0.6. The check avoids dividing by zero when nothing plays.
double AudioGroup::leftPeak() const {
    double sum = 0.0;
    int playing = 0;
    for (const auto& [id, child] : _children) {
        sum += child->leftPeak();
        playing += child->isPlaying() ? 1 : 0;
    }
    return playing > 0 ? sum / playing : 0.0;
}

double AudioGroup::rightPeak() const {
    double sum = 0.0;
    int playing = 0;
    for (const auto& [id, child] : _children) {
        sum += child->rightPeak();
        playing += child->isPlaying() ? 1 : 0;
    }
    return playing > 0 ? sum / playing : 0.0;
}

// Each child's setTransform runs its own applyTransformUpdate, which carries the change down
// through nested groups. The child's volume is worked out afresh from the pushed one, so a volume
// set directly on a child, or its own mute, lasts only until the next push with a volume above 0.
void AudioGroup::applyTransformUpdate() {
    const std::vector<std::string> ids = _ids;
    for (const auto& id : ids) {
        if (IAudio* child = getAudio(id)) {
            child->setTransform(_transform);
        }
    }
}

} // namespace framework
