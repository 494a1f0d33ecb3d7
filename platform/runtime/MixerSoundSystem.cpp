/*
 * Forwards each sound-system call to one shared core, which does the device work; the only step
 * added here is reading a file into bytes before the core loads them.
 */
#include "platform/runtime/MixerSoundSystem.h"

#include "platform/runtime/MixerCore.h"
#include "platform/runtime/SoundFormat.h"

#include <utility>

namespace runtime {

platform::Expected<std::unique_ptr<MixerSoundSystem>>
MixerSoundSystem::open(const SoundSystemOptions& options) {
    auto core = MixerCore::open(options);
    if (!core.isOk()) {
        return core.error();
    }
    return std::make_unique<MixerSoundSystem>(std::move(core).value());
}

MixerSoundSystem::MixerSoundSystem(std::shared_ptr<MixerCore> core) : _core(std::move(core)) {}

// Gives up this object's share of the core; the core itself goes only when no other shared owner
// is left.
MixerSoundSystem::~MixerSoundSystem() = default;

SoundLoadResult MixerSoundSystem::load(const File& file) {
    // A file that cannot be read returns its error here, before the core is involved. The path
    // then serves as the sound's name.
    const ReadResult read = SoundFormat::read(file);
    if (!read.isOk()) {
        return read.error();
    }
    return loadBytes(read.value(), file.nativePath());
}

SoundLoadResult MixerSoundSystem::loadBytes(std::span<const std::uint8_t> bytes,
                                            std::string_view name) {
    return _core->loadBytes(bytes, name);
}

SoundTransform MixerSoundSystem::globalTransform() const {
    return _core->globalTransform();
}

void MixerSoundSystem::setGlobalTransform(const SoundTransform& transform) {
    _core->setGlobalTransform(transform);
}

void MixerSoundSystem::stopAll() {
    _core->stopAll();
}

void MixerSoundSystem::pump() {
    _core->pump();
}

} // namespace runtime
