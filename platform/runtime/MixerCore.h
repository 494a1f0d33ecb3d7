#pragma once
// The device-backed sound system's inner part, on SDL_mixer: one slot per mixing channel, the
// decoded sounds, and the hand-over from the audio thread to the main thread.
//
// How a run goes:
//   1. start (main thread) takes a free slot, registers this core's effect on its channel and
//      plays a view of the sound's samples from the start position.
//   2. The effect (audio thread) applies the run's transform and then the global one to each
//      mixed stretch, and records the run's peaks and how far it has got.
//   3. When the run ends by itself, the effect's end hook (audio thread) queues the slot; the
//      next pump (main thread) frees the slot and tells the following channel, if any.
//   A stop from the main thread halts the channel after marking the slot as not reporting, so
//   the end hook that SDL_mixer runs for the halt queues nothing.
//
// The mutex guards what both threads touch. It is never held while calling into SDL_mixer: the
// audio thread holds the device lock when it takes the mutex, so the main thread must not take
// them the other way round.

#include "platform/runtime/SoundSystem.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace runtime {

class SoundSilentChannels;

class MixerCore : public std::enable_shared_from_this<MixerCore> {
public:
    using Samples = std::vector<std::uint8_t>; // signed 16-bit stereo at the device's rate

    // Only open makes a core, once the device is open.
    class OpenKey {
        friend class MixerCore;
        OpenKey() = default;
    };

    // Opens the audio device; why not, when it does not open.
    static platform::Expected<std::shared_ptr<MixerCore>> open(const SoundSystemOptions& options);
    MixerCore(OpenKey, int frequency, int mixingChannels);
    ~MixerCore();
    MixerCore(const MixerCore&) = delete;
    MixerCore& operator=(const MixerCore&) = delete;

    SoundLoadResult loadBytes(std::span<const std::uint8_t> bytes, std::string_view name);
    SoundTransform globalTransform() const;
    void setGlobalTransform(const SoundTransform& transform);
    void stopAll();
    void pump();

    std::unique_ptr<ISoundChannel> start(const std::shared_ptr<Samples>& samples, double startMs,
                                         int loops, const SoundTransform& transform);
    double frequency() const { return _frequency; }

private:
    class Channel;
    struct Slot;
    struct Reading {
        double positionMs = 0.0;
        double leftPeak = 0.0;
        double rightPeak = 0.0;
    };

    // Called through a slot's channel handle, on the main thread.
    Reading read(int channel) const;
    void setTransform(int channel, const SoundTransform& transform);
    double halt(int channel);
    void unfollow(int channel);

    void release(Slot& slot);
    Slot* freeSlotOrNull();
    double positionLocked(const Slot& slot) const;

    static void effect(int channel, void* stream, int length, void* slot);
    static void effectDone(int channel, void* slot);

    const double _frequency;
    std::vector<std::unique_ptr<Slot>> _slots; // by mixing channel; addresses stay put
    std::shared_ptr<SoundSilentChannels> _silent;

    mutable std::mutex _mutex;
    SoundTransform _globalTransform;                      // guarded
    std::vector<std::pair<int, std::uint64_t>> _finished; // guarded: channel, generation
};

} // namespace runtime
