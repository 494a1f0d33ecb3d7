#pragma once
// One run of a sound on the sound system, as the one who started it holds it. The handle only
// follows the run: destroying it leaves the sound playing to its end, unfollowed (no completion,
// no transform reaches it, nothing can stop it but the system's stopAll).
//
// Everything here runs on the main thread; the completion comes from ISoundSystem::pump.

#include "platform/runtime/SoundTransform.h"

#include <functional>

namespace runtime {

class ISoundChannel {
public:
    using Completion = std::function<void()>;

    virtual ~ISoundChannel() = default;

    // Milliseconds into the sound; frozen where it stopped once stopped.
    virtual double position() const = 0;
    // The loudest sample of the latest mixed stretch on each side, 0 to 1; 0 once not playing.
    virtual double leftPeak() const = 0;
    virtual double rightPeak() const = 0;
    virtual bool isPlaying() const = 0;

    virtual SoundTransform transform() const = 0;
    virtual void setTransform(const SoundTransform& transform) = 0;

    // Ends the run; no completion follows.
    virtual void stop() = 0;
    // `call` runs once, from a later pump, when the run has played to its end (a stop does not
    // count). The channel may be destroyed from inside the call.
    virtual void setOnComplete(Completion call) = 0;
};

} // namespace runtime
