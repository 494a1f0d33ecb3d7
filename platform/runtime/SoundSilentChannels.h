#pragma once
// The runs that nothing can be heard of: with no audio device every run, with a device a run that
// found no free mixing channel or has nothing to play. Each completes on the first pump after
// it started (not on a pump that is running as it starts), so whoever waits for its end goes on
// as if it had played, and a loop of plays started from completions cannot hold one pump.
//
// Held by a shared_ptr so that its channels can hold it weakly: a channel that outlives it
// just never completes.

#include "platform/runtime/SoundChannel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace runtime {

class SoundSilentChannels : public std::enable_shared_from_this<SoundSilentChannels> {
public:
    // Made through create only: its channels need it shared.
    static std::shared_ptr<SoundSilentChannels> create();

    std::unique_ptr<ISoundChannel> start(double startMs, const SoundTransform& transform);
    // A run of a sound whose system is gone: it never plays and never completes.
    static std::unique_ptr<ISoundChannel> startOrphan(double startMs,
                                                      const SoundTransform& transform);
    // Ends every pending run; none of them completes.
    void stopAll();
    void pump();

private:
    class Channel;
    friend class Channel;

    std::uint64_t follow(Channel* channel);
    void unfollow(std::uint64_t id);

    std::map<std::uint64_t, Channel*> _channels; // the pending ones, by start order
    std::uint64_t _lastId = 0;
};

} // namespace runtime
