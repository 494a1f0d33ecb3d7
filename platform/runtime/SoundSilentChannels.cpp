/*
 * Runs sounds that make no noise but still end. Each channel that has an owner files a raw pointer
 * to itself under a growing id, and pump takes the entries out and completes them. A channel that
 * is stopped or destroyed takes its own entry out, so no dead pointer stays in the map. Both pump
 * and stopAll drop an entry before they tell its channel, so a completion may start, stop or
 * destroy channels while the pump runs.
 */
#include "platform/runtime/SoundSilentChannels.h"

#include <utility>

namespace runtime {

class SoundSilentChannels::Channel final : public ISoundChannel {
public:
    Channel(std::weak_ptr<SoundSilentChannels> owner, double startMs,
            const SoundTransform& transform)
        : _owner(std::move(owner)), _position(startMs), _transform(transform) {
        // With no owner the id stays 0, so an orphan counts as not playing from the start.
        if (auto registry = _owner.lock()) {
            _id = registry->follow(this);
        }
    }
    ~Channel() override { unfollow(); }
    // A copy would share the id, and its destructor would take out the original's entry.
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    double position() const override { return _position; }
    double leftPeak() const override { return 0.0; }
    double rightPeak() const override { return 0.0; }
    bool isPlaying() const override { return _id != 0; }
    SoundTransform transform() const override { return _transform; }
    void setTransform(const SoundTransform& transform) override { _transform = transform; }
    void stop() override { unfollow(); }
    void setOnComplete(Completion call) override { _onComplete = std::move(call); }

    // Called by the owner, which has already dropped it from its pending runs.
    void halt() { _id = 0; }
    void complete() {
        _id = 0;
        // The call may destroy this channel, so it runs from a local and no member is touched
        // after it.
        Completion call = std::move(_onComplete);
        _onComplete = nullptr;
        if (call) {
            call();
        }
    }

private:
    void unfollow() {
        if (_id == 0) {
            return;
        }
        if (auto owner = _owner.lock()) {
            owner->unfollow(_id);
        }
        _id = 0;
    }

    std::weak_ptr<SoundSilentChannels> _owner;
    std::uint64_t _id = 0; // 0: not pending
    double _position = 0.0;
    SoundTransform _transform;
    Completion _onComplete;
};

std::shared_ptr<SoundSilentChannels> SoundSilentChannels::create() {
    return std::make_shared<SoundSilentChannels>();
}

std::unique_ptr<ISoundChannel> SoundSilentChannels::start(double startMs,
                                                          const SoundTransform& transform) {
    return std::make_unique<Channel>(weak_from_this(), startMs, transform);
}

std::unique_ptr<ISoundChannel> SoundSilentChannels::startOrphan(double startMs,
                                                                const SoundTransform& transform) {
    return std::make_unique<Channel>(std::weak_ptr<SoundSilentChannels>(), startMs, transform);
}

// Ids start at 1, which leaves 0 free to mean not pending.
std::uint64_t SoundSilentChannels::follow(Channel* channel) {
    _channels.emplace(++_lastId, channel);
    return _lastId;
}

void SoundSilentChannels::unfollow(std::uint64_t id) {
    _channels.erase(id);
}

void SoundSilentChannels::stopAll() {
    auto channels = std::move(_channels);
    _channels.clear();
    for (auto& [id, channel] : channels) {
        channel->halt();
    }
}

void SoundSilentChannels::pump() {
    // Only the runs pending as the pump begins; a completion may start new ones or end others.
    const std::uint64_t last = _lastId;
    // With 4 and 5 pending, last is 5: a run 6 started by the completion of 4 waits for the next
    // pump. The first entry is looked up anew each turn, since a completion can change the map.
    while (!_channels.empty() && _channels.begin()->first <= last) {
        Channel* channel = _channels.begin()->second;
        _channels.erase(_channels.begin());
        channel->complete();
    }
}

} // namespace runtime
