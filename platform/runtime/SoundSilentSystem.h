#pragma once
// The sound system when no audio device opens: sounds are checked and measured as the device's
// system would, every run is silent and completes on the next pump, and the global transform is
// only kept. The app runs on as if it had sound.

#include "platform/runtime/SoundSystem.h"

#include <memory>

namespace runtime {

class SoundSilentChannels;

class SoundSilentSystem final : public ISoundSystem {
public:
    SoundSilentSystem();
    ~SoundSilentSystem() override;
    SoundSilentSystem(const SoundSilentSystem&) = delete;
    SoundSilentSystem& operator=(const SoundSilentSystem&) = delete;

    bool isSilent() const override { return true; }
    SoundLoadResult load(const File& file) override;
    SoundLoadResult loadBytes(std::span<const std::uint8_t> bytes, std::string_view name) override;
    SoundTransform globalTransform() const override { return _globalTransform; }
    void setGlobalTransform(const SoundTransform& transform) override {
        _globalTransform = transform;
    }
    void stopAll() override;
    void pump() override;

private:
    std::shared_ptr<SoundSilentChannels> _channels;
    SoundTransform _globalTransform;
};

} // namespace runtime
