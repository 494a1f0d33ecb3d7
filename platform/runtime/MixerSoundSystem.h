#pragma once
// The sound system on the audio device, through SDL_mixer (see MixerCore for how a run goes).
// Made by openSoundSystem; only one may exist at a time, since SDL_mixer's device is global.

#include "platform/runtime/SoundSystem.h"

#include <memory>
#include <string>

namespace runtime {

class MixerCore;

class MixerSoundSystem final : public ISoundSystem {
public:
    // The system, or why the device does not open.
    static platform::Expected<std::unique_ptr<MixerSoundSystem>>
    open(const SoundSystemOptions& options);
    explicit MixerSoundSystem(std::shared_ptr<MixerCore> core);
    ~MixerSoundSystem() override;
    MixerSoundSystem(const MixerSoundSystem&) = delete;
    MixerSoundSystem& operator=(const MixerSoundSystem&) = delete;

    bool isSilent() const override { return false; }
    SoundLoadResult load(const File& file) override;
    SoundLoadResult loadBytes(std::span<const std::uint8_t> bytes, std::string_view name) override;
    SoundTransform globalTransform() const override;
    void setGlobalTransform(const SoundTransform& transform) override;
    void stopAll() override;
    void pump() override;

private:
    std::shared_ptr<MixerCore> _core;
};

} // namespace runtime
