#include "platform/runtime/MixerSoundSystem.h"

#include "platform/runtime/MixerCore.h"
#include "platform/runtime/SoundFormat.h"

#include <utility>

namespace runtime {

std::unique_ptr<MixerSoundSystem> MixerSoundSystem::open(const SoundSystemOptions& options,
                                                         std::string& error) {
    auto core = MixerCore::open(options, error);
    if (!core) {
        return nullptr;
    }
    return std::make_unique<MixerSoundSystem>(std::move(core));
}

MixerSoundSystem::MixerSoundSystem(std::shared_ptr<MixerCore> core) : _core(std::move(core)) {}

MixerSoundSystem::~MixerSoundSystem() = default;

SoundLoadResult MixerSoundSystem::load(const File& file) {
    ReadResult read = SoundFormat::read(file);
    if (!read.isOk()) {
        return {nullptr, std::move(read.error)};
    }
    return loadBytes(read.bytes, file.nativePath());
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
