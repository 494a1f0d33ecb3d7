#pragma once
// A sound decoded up front and ready to play any number of times at once. Sounds come from
// ISoundSystem::load; each play starts an ISoundChannel of its own.

#include "platform/runtime/SoundChannel.h"
#include "platform/runtime/SoundTransform.h"

#include <memory>
#include <string>

namespace runtime {

// The tags of a sound. The format read here (WAV) is not searched for tags, so
// every field is empty; the record exists for callers that pass it on.
struct SoundId3 {
    std::string songName;
    std::string artist;
    std::string album;
    std::string year;
    std::string comment;
    std::string genre;
    std::string track;
};

class ISound {
public:
    virtual ~ISound() = default;

    // Milliseconds.
    virtual double length() const = 0;
    virtual const SoundId3& id3() const = 0;
    // Always false: sounds are decoded whole before they are handed out.
    virtual bool isBuffering() const = 0;

    // Starts a run at `startMs` (held to 0..length) that repeats `loops` more times from there,
    // with `transform`. Always gives a channel: when nothing can be heard (no device, every
    // mixing channel busy, the system gone) it is a silent one that completes on a later pump.
    virtual std::unique_ptr<ISoundChannel> play(double startMs, int loops,
                                                const SoundTransform& transform) = 0;
};

} // namespace runtime
