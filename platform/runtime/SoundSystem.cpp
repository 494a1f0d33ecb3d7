/*
 * Tries the mixer-backed system first and falls back to the silent one; the reason is reported
 * before the fallback is built, and an empty onSilent just drops it.
 */
#include "platform/runtime/SoundSystem.h"

#include "platform/runtime/MixerSoundSystem.h"
#include "platform/runtime/SoundSilentSystem.h"

namespace runtime {

std::unique_ptr<ISoundSystem>
openSoundSystem(const SoundSystemOptions& options,
                const std::function<void(const platform::Error&)>& onSilent) {
    auto system = MixerSoundSystem::open(options);
    if (system.isOk()) {
        return std::move(system).value();
    }
    if (onSilent) {
        onSilent(system.error());
    }
    return std::make_unique<SoundSilentSystem>();
}

} // namespace runtime
