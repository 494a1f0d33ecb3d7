/*
 * Checks sound data, keeps only its length, and turns each play into a silent channel. A file is
 * read and then takes the same path as bytes, so both give the same errors and the same kind of
 * sound. The system owns the channels through a shared pointer while its sounds hold them weakly,
 * so a sound may outlive the system and still be played.
 */
#include "platform/runtime/SoundSilentSystem.h"

#include "platform/runtime/SoundFormat.h"
#include "platform/runtime/SoundSilentChannels.h"

#include <algorithm>
#include <utility>

namespace runtime {

namespace {

class SilentSound final : public ISound {
public:
    SilentSound(std::weak_ptr<SoundSilentChannels> channels, double lengthMs)
        : _channels(std::move(channels)), _lengthMs(lengthMs) {}

    double length() const override { return _lengthMs; }
    const SoundId3& id3() const override { return _id3; }
    bool isBuffering() const override { return false; }

    std::unique_ptr<ISoundChannel> play(double startMs, int,
                                        const SoundTransform& transform) override {
        // With a length of 2000, a start of 2500 becomes 2000 and one of -5 becomes 0. The unnamed
        // argument is ignored, so it has no effect on when the run ends.
        const double start = std::clamp(startMs, 0.0, _lengthMs);
        if (auto channels = _channels.lock()) {
            return channels->start(start, transform);
        }
        return SoundSilentChannels::startOrphan(start, transform);
    }

private:
    std::weak_ptr<SoundSilentChannels> _channels;
    double _lengthMs;
    SoundId3 _id3;
};

} // namespace

SoundSilentSystem::SoundSilentSystem() : _channels(SoundSilentChannels::create()) {}

SoundSilentSystem::~SoundSilentSystem() = default;

SoundLoadResult SoundSilentSystem::load(const File& file) {
    const ReadResult read = SoundFormat::read(file);
    if (!read.isOk()) {
        return read.error();
    }
    return loadBytes(read.value(), file.nativePath());
}

SoundLoadResult SoundSilentSystem::loadBytes(std::span<const std::uint8_t> bytes,
                                             std::string_view name) {
    const SoundCheck probe = SoundFormat::check(bytes, name);
    if (!probe.isOk()) {
        return probe.error();
    }
    return std::unique_ptr<ISound>(std::make_unique<SilentSound>(_channels, probe->lengthMs));
}

void SoundSilentSystem::stopAll() {
    _channels->stopAll();
}

void SoundSilentSystem::pump() {
    _channels->pump();
}

} // namespace runtime
