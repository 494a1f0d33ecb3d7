/*
 * Plays decoded sounds through SDL_mixer, one slot per mixing channel, and hands out handles that
 * report position, peaks and end. loadBytes copies the decoded samples into a sound, whose play
 * calls start to claim a slot, register the effect and start the channel. The audio thread runs
 * effect on each stretch and effectDone at the end; effectDone just queues the end, and pump later
 * frees the slot and runs the completion on its caller's thread. _mutex guards what both threads
 * touch. A sound that gets no slot goes to _silent instead.
 */
#include "platform/runtime/MixerCore.h"

#include "platform/runtime/SoundFormat.h"
#include "platform/runtime/SoundSilentChannels.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

constexpr int FRAME_BYTES = 4; // signed 16-bit, two sides
constexpr float SAMPLE_SCALE = 32768.0f;

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

float toUnit(Sint16 sample) {
    return float(sample) / SAMPLE_SCALE;
}

Sint16 toSample(float unit) {
    // Positive full scale has no 16-bit value: 1.0 scales to 32768 and is clamped to 32767, while
    // -1.0 gives exactly -32768.
    return Sint16(std::lround(std::clamp(unit * SAMPLE_SCALE, -SAMPLE_SCALE, SAMPLE_SCALE - 1.0f)));
}

} // namespace

// The effect callbacks receive a raw pointer to the slot, so a slot must keep its address and
// outlive whatever its channel plays.
struct MixerCore::Slot {
    MixerCore* core = nullptr;
    int channel = 0;
    // Shared with the audio thread, under the core's mutex.
    std::uint64_t generation = 0;
    // Tells a natural end from a deliberate halt: whoever halts clears it first, and effectDone
    // then queues nothing.
    bool reportsEnd = false;
    SoundTransform transform;
    double startMs = 0.0;
    double runMs = 0.0; // one run, from the start position to the end
    std::uint64_t framesMixed = 0;
    double leftPeak = 0.0;
    double rightPeak = 0.0;
    // Main thread only.
    bool isBusy = false;
    Channel* follower = nullptr;
    std::unique_ptr<Mix_Chunk, ChunkFree> view;
    std::shared_ptr<Samples> samples;
};

// A handle on one running sound. It talks to the slot only while _isFollowed is set and the core
// lives; after a stop or an end it answers from its own fields, so an old handle cannot disturb a
// later sound in the same slot.
class MixerCore::Channel final : public ISoundChannel {
public:
    Channel(std::weak_ptr<MixerCore> core, int channel, double startMs,
            const SoundTransform& transform)
        : _core(std::move(core)), _channel(channel), _positionMs(startMs), _transform(transform) {}
    // Dropping the handle does not stop the sound; it plays on without a follower, and its end
    // then runs no completion.
    ~Channel() override {
        if (auto core = followed()) {
            core->unfollow(_channel);
        }
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    double position() const override {
        auto core = followed();
        return core ? core->read(_channel).positionMs : _positionMs;
    }
    double leftPeak() const override {
        auto core = followed();
        return core ? core->read(_channel).leftPeak : 0.0;
    }
    double rightPeak() const override {
        auto core = followed();
        return core ? core->read(_channel).rightPeak : 0.0;
    }
    bool isPlaying() const override { return followed() != nullptr; }
    SoundTransform transform() const override { return _transform; }
    void setTransform(const SoundTransform& transform) override {
        _transform = transform;
        if (auto core = followed()) {
            core->setTransform(_channel, transform);
        }
    }
    // The position comes from halt because the slot is released by the time it returns. A stop
    // does not call the completion.
    void stop() override {
        if (auto core = followed()) {
            _positionMs = core->halt(_channel);
            _isFollowed = false;
        }
    }
    void setOnComplete(Completion call) override { _onComplete = std::move(call); }

    // From the core, which has already let go of the slot.
    void halted(double positionMs) {
        _positionMs = positionMs;
        _isFollowed = false;
    }
    void ended(double positionMs) {
        halted(positionMs);
        // Moved to a local so that the completion may set a new one or destroy this channel; no
        // member is touched after the call.
        Completion call = std::move(_onComplete);
        _onComplete = nullptr;
        if (call) {
            call();
        }
    }

private:
    std::shared_ptr<MixerCore> followed() const { return _isFollowed ? _core.lock() : nullptr; }

    std::weak_ptr<MixerCore> _core;
    int _channel;
    bool _isFollowed = true;
    double _positionMs;
    SoundTransform _transform;
    Completion _onComplete;
};

namespace {

class MixerSound final : public ISound {
public:
    MixerSound(std::weak_ptr<MixerCore> core, std::shared_ptr<MixerCore::Samples> samples,
               double lengthMs)
        : _core(std::move(core)), _samples(std::move(samples)), _lengthMs(lengthMs) {}

    double length() const override { return _lengthMs; }
    const SoundId3& id3() const override { return _id3; }
    bool isBuffering() const override { return false; }

    std::unique_ptr<ISoundChannel> play(double startMs, int loops,
                                        const SoundTransform& transform) override {
        const double start = std::clamp(startMs, 0.0, _lengthMs);
        // A sound may outlive its core, as it holds the core weakly and shares ownership of its
        // samples.
        if (auto core = _core.lock()) {
            return core->start(_samples, start, loops, transform);
        }
        return SoundSilentChannels::startOrphan(start, transform);
    }

private:
    std::weak_ptr<MixerCore> _core;
    std::shared_ptr<MixerCore::Samples> _samples;
    double _lengthMs;
    SoundId3 _id3;
};

// Puts the audio driver hint back however open returns.
class DriverHint {
public:
    explicit DriverHint(const std::string& driver) : _isSet(!driver.empty()) {
        if (_isSet) {
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
        }
    }
    ~DriverHint() {
        if (_isSet) {
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        }
    }
    DriverHint(const DriverHint&) = delete;
    DriverHint& operator=(const DriverHint&) = delete;

private:
    bool _isSet;
};

} // namespace

platform::Expected<std::shared_ptr<MixerCore>> MixerCore::open(const SoundSystemOptions& options) {
    const DriverHint hint(options.driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return platform::Error(std::string("no audio driver: ") + SDL_GetError());
    }
    // No changes allowed: the effect relies on signed 16-bit stereo at the asked rate.
    if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames, nullptr, 0) !=
        0) {
        platform::Error error(std::string("no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    const int channels = Mix_AllocateChannels(std::max(options.mixingChannels, 1));
    return std::make_shared<MixerCore>(OpenKey(), options.frequency, channels);
}

MixerCore::MixerCore(OpenKey, int frequency, int mixingChannels)
    : _frequency(frequency), _silent(SoundSilentChannels::create()) {
    for (int i = 0; i < mixingChannels; ++i) {
        auto slot = std::make_unique<Slot>();
        slot->core = this;
        slot->channel = i;
        _slots.push_back(std::move(slot));
    }
    _finished.reserve(std::size_t(mixingChannels) * 2);
}

// The order matters: end reports are switched off, the halt stops the callbacks that point into
// the slots, the chunks are freed, and only then does the mixer close.
MixerCore::~MixerCore() {
    {
        const std::lock_guard lock(_mutex);
        for (auto& slot : _slots) {
            slot->reportsEnd = false;
        }
    }
    Mix_HaltChannel(-1);
    for (auto& slot : _slots) {
        if (slot->follower != nullptr) {
            slot->follower->halted(slot->startMs);
        }
        release(*slot);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundLoadResult MixerCore::loadBytes(std::span<const std::uint8_t> bytes, std::string_view name) {
    const SoundCheck probe = SoundFormat::check(bytes, name);
    if (!probe.isOk()) {
        return probe.error();
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk(source ? Mix_LoadWAV_RW(source, 1) : nullptr);
    if (!chunk) {
        return platform::Error("Cannot load sound " + std::string(name) + ": " + Mix_GetError());
    }
    // A partial frame at the tail is dropped: 1003 bytes leave 1000, or 250 frames. SDL_mixer has
    // converted the data to the device's format, so the length uses _frequency, not the file's own
    // rate.
    const std::size_t usable = chunk->alen - chunk->alen % FRAME_BYTES;
    auto samples = std::make_shared<Samples>(chunk->abuf, chunk->abuf + usable);
    const double lengthMs = double(usable / FRAME_BYTES) * 1000.0 / _frequency;
    return std::unique_ptr<ISound>(
        std::make_unique<MixerSound>(weak_from_this(), std::move(samples), lengthMs));
}

SoundTransform MixerCore::globalTransform() const {
    const std::lock_guard lock(_mutex);
    return _globalTransform;
}

void MixerCore::setGlobalTransform(const SoundTransform& transform) {
    const std::lock_guard lock(_mutex);
    _globalTransform = transform;
}

// The loops argument counts repeats after the first run; a negative value becomes 0, because
// SDL_mixer takes -1 as endless.
std::unique_ptr<ISoundChannel> MixerCore::start(const std::shared_ptr<Samples>& samples,
                                                double startMs, int loops,
                                                const SoundTransform& transform) {
    const std::size_t frames = samples->size() / FRAME_BYTES;
    // At 44100 Hz a start of 500 ms is frame 22050, byte 88200. A start with no frame left takes
    // no slot.
    const auto startFrame =
        std::min(frames, std::size_t(std::max(0.0, startMs) * _frequency / 1000.0));
    Slot* slot = startFrame < frames ? freeSlotOrNull() : nullptr;
    // The view points into the samples without copying them, which is why the slot holds them too.
    // A loop repeats the view, so it goes back to the start position, not to the beginning of the
    // sound.
    Mix_Chunk* view = slot ? Mix_QuickLoad_RAW(samples->data() + startFrame * FRAME_BYTES,
                                               Uint32((frames - startFrame) * FRAME_BYTES))
                           : nullptr;
    if (view == nullptr) {
        return _silent->start(startMs, transform);
    }
    {
        const std::lock_guard lock(_mutex);
        // Set before the channel plays, since a short sound can end on the audio thread before
        // this method returns.
        slot->reportsEnd = true;
        slot->transform = transform;
        slot->startMs = startMs;
        slot->runMs = double(frames - startFrame) * 1000.0 / _frequency;
        slot->framesMixed = 0;
        slot->leftPeak = 0.0;
        slot->rightPeak = 0.0;
    }
    slot->isBusy = true;
    slot->view.reset(view);
    slot->samples = samples;
    // The effect goes on before the channel plays, so not one stretch is mixed without it.
    const bool isPlaying =
        Mix_RegisterEffect(slot->channel, &MixerCore::effect, &MixerCore::effectDone, slot) != 0 &&
        Mix_PlayChannel(slot->channel, view, std::max(loops, 0)) != -1;
    if (!isPlaying) {
        {
            const std::lock_guard lock(_mutex);
            // Unregistering a registered effect runs effectDone, which must not report an end for
            // a sound that never played.
            slot->reportsEnd = false;
        }
        Mix_UnregisterAllEffects(slot->channel);
        release(*slot);
        return _silent->start(startMs, transform);
    }
    auto channel = std::make_unique<Channel>(weak_from_this(), slot->channel, startMs, transform);
    slot->follower = channel.get();
    return channel;
}

MixerCore::Slot* MixerCore::freeSlotOrNull() {
    for (auto& slot : _slots) {
        // A channel that has finished stays busy until its slot is released, so pump can still
        // deliver the end before the slot is reused.
        if (!slot->isBusy && Mix_Playing(slot->channel) == 0) {
            return slot.get();
        }
    }
    return nullptr;
}

void MixerCore::stopAll() {
    {
        const std::lock_guard lock(_mutex);
        for (auto& slot : _slots) {
            slot->reportsEnd = false;
        }
    }
    std::vector<std::pair<Slot*, double>> halted;
    for (auto& slot : _slots) {
        if (slot->isBusy) {
            halted.emplace_back(slot.get(), read(slot->channel).positionMs);
        }
    }
    Mix_HaltChannel(-1);
    for (auto& [slot, positionMs] : halted) {
        Channel* follower = slot->follower;
        release(*slot);
        if (follower != nullptr) {
            follower->halted(positionMs);
        }
    }
    _silent->stopAll();
}

void MixerCore::pump() {
    const auto self = shared_from_this(); // a completion may let go of the system
    std::vector<std::pair<int, std::uint64_t>> finished;
    {
        const std::lock_guard lock(_mutex);
        finished.swap(_finished);
        _finished.reserve(finished.capacity());
    }
    for (const auto& [channel, generation] : finished) {
        Slot& slot = *_slots[std::size_t(channel)];
        double endMs = 0.0;
        {
            const std::lock_guard lock(_mutex);
            // Checked at each entry's turn, as an earlier completion in this loop may have stopped
            // this sound or reused its slot. An end queued at generation 5 is dropped once release
            // has moved the slot to 6.
            if (!slot.isBusy || slot.generation != generation) {
                continue; // stopped, or taken again, since it ended
            }
            endMs = slot.startMs + slot.runMs;
        }
        Channel* follower = slot.follower;
        // Released first, so the completion can start another sound in this slot.
        release(slot);
        if (follower != nullptr) {
            follower->ended(endMs);
        }
    }
    _silent->pump();
}

MixerCore::Reading MixerCore::read(int channel) const {
    const Slot& slot = *_slots[std::size_t(channel)];
    const std::lock_guard lock(_mutex);
    return {positionLocked(slot), slot.leftPeak, slot.rightPeak};
}

// The caller holds _mutex. Time past one run wraps: from 500 ms with runs of 1500 ms, 3200 ms
// mixed gives 500 + 200 = 700 ms.
double MixerCore::positionLocked(const Slot& slot) const {
    const double mixedMs = double(slot.framesMixed) * 1000.0 / _frequency;
    return slot.startMs +
           (slot.runMs > 0.0 && mixedMs >= slot.runMs ? std::fmod(mixedMs, slot.runMs) : mixedMs);
}

void MixerCore::setTransform(int channel, const SoundTransform& transform) {
    const std::lock_guard lock(_mutex);
    _slots[std::size_t(channel)]->transform = transform;
}

double MixerCore::halt(int channel) {
    Slot& slot = *_slots[std::size_t(channel)];
    double positionMs = 0.0;
    {
        const std::lock_guard lock(_mutex);
        slot.reportsEnd = false;
        positionMs = positionLocked(slot);
    }
    // The lock has ended by here, because halting runs effectDone, which takes the mutex itself.
    Mix_HaltChannel(channel);
    release(slot);
    return positionMs;
}

void MixerCore::unfollow(int channel) {
    _slots[std::size_t(channel)]->follower = nullptr;
}

// Takes the mutex itself, so it is called without it. Raising the generation voids an end still
// waiting in _finished. The channel must already have stopped, because the view and the slot's
// hold on the samples go here.
void MixerCore::release(Slot& slot) {
    {
        const std::lock_guard lock(_mutex);
        slot.reportsEnd = false;
        ++slot.generation;
        slot.leftPeak = 0.0;
        slot.rightPeak = 0.0;
    }
    slot.isBusy = false;
    slot.follower = nullptr;
    slot.view.reset();
    slot.samples.reset();
}

// Runs on the audio thread and holds the mutex for the whole stretch, so locked sections elsewhere
// must stay short or they hold up the sound.
void MixerCore::effect(int, void* stream, int length, void* slotData) {
    Slot& slot = *static_cast<Slot*>(slotData);
    MixerCore& core = *slot.core;
    auto* samples = static_cast<Sint16*>(stream);
    const int frames = length / FRAME_BYTES;
    const std::lock_guard lock(core._mutex);
    float leftPeak = 0.0f;
    float rightPeak = 0.0f;
    for (int i = 0; i < frames; ++i) {
        float left = toUnit(samples[2 * i]);
        float right = toUnit(samples[2 * i + 1]);
        applySoundTransform(slot.transform, left, right);
        // Peaks are taken between the two transforms: the sound's own volume counts, the global
        // one does not. They cover just the latest stretch.
        leftPeak = std::max(leftPeak, std::abs(left));
        rightPeak = std::max(rightPeak, std::abs(right));
        applySoundTransform(core._globalTransform, left, right);
        samples[2 * i] = toSample(left);
        samples[2 * i + 1] = toSample(right);
    }
    slot.framesMixed += std::uint64_t(std::max(frames, 0));
    slot.leftPeak = std::min(double(leftPeak), 1.0);
    slot.rightPeak = std::min(double(rightPeak), 1.0);
}

// SDL_mixer calls this when the channel ends, is halted or loses its effect. It may run inside the
// mixer's callback, where SDL_mixer functions must not be called, so it just notes the end with
// the slot's generation for pump.
void MixerCore::effectDone(int channel, void* slotData) {
    Slot& slot = *static_cast<Slot*>(slotData);
    MixerCore& core = *slot.core;
    const std::lock_guard lock(core._mutex);
    if (!slot.reportsEnd) {
        return;
    }
    slot.reportsEnd = false;
    slot.leftPeak = 0.0;
    slot.rightPeak = 0.0;
    core._finished.emplace_back(channel, slot.generation);
}

} // namespace runtime
