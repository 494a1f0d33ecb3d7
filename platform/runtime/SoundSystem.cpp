#include "platform/runtime/SoundSystem.h"

#include "platform/runtime/MixerSoundSystem.h"
#include "platform/runtime/SoundSilentSystem.h"

namespace runtime {

std::unique_ptr<ISoundSystem>
openSoundSystem(const SoundSystemOptions& options,
                const std::function<void(std::string_view)>& onSilent) {
    std::string error;
    if (auto system = MixerSoundSystem::open(options, error)) {
        return system;
    }
    if (onSilent) {
        onSilent(error);
    }
    return std::make_unique<SoundSilentSystem>();
}

} // namespace runtime
