// Sound bytes from outside: the format check measures a sound within the limits or refuses it
// with a reason, the sound system refuses whatever the check refuses, and a decoded sound is no
// longer than the check measured it, so a small file cannot make the decoder run on.

#include "fuzz/Checksums.h"
#include "fuzz/FuzzCheck.h"
#include "platform/runtime/SoundFormat.h"
#include "platform/runtime/SoundSystem.h"

#include <cmath>

namespace {

// Resampling to the device's rate may add a little.
constexpr double LENGTH_SLACK_MS = 50.0;

runtime::ISoundSystem& sounds() {
    static const auto system = [] {
        auto opened = runtime::openSoundSystem({.driver = "dummy", .mixingChannels = 1});
        FUZZ_CHECK(!opened->isSilent()); // else nothing would be decoded
        return opened;
    }();
    return *system;
}

void checkProbe(const runtime::SoundCheck& probe, std::span<const std::uint8_t> bytes) {
    if (!probe.isOk()) {
        FUZZ_CHECK(probe.error().message().starts_with("Cannot load sound fuzz: "));
        return;
    }
    FUZZ_CHECK(std::isfinite(probe->lengthMs) && probe->lengthMs >= 0.0 &&
               probe->lengthMs <= runtime::MAX_SOUND_MS);
    // Only WAV is accepted: whatever passes is a RIFF file.
    const char* magic = "RIFF";
    FUZZ_CHECK(bytes.size() >= 4 && std::equal(magic, magic + 4, bytes.begin()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> fixed(data, data + size);
    fuzz::fixOggChecksums(fixed);
    const std::span<const std::uint8_t> bytes(fixed);
    const runtime::SoundCheck probe = runtime::SoundFormat::check(bytes, "fuzz");
    checkProbe(probe, bytes);

    const runtime::SoundLoadResult loaded = sounds().loadBytes(bytes, "fuzz");
    if (!loaded.isOk()) {
        FUZZ_CHECK(loaded.error().message().starts_with("Cannot load sound fuzz"));
        return 0;
    }
    FUZZ_CHECK(probe.isOk());
    const double lengthMs = loaded.value()->length();
    FUZZ_CHECK(std::isfinite(lengthMs) && lengthMs >= 0.0);
    FUZZ_CHECK(lengthMs <= probe->lengthMs + LENGTH_SLACK_MS);
    return 0;
}
