/*
 * Decides whether bytes are an acceptable WAV sound and how long it lasts. The check applies the
 * size limit, looks at the leading tags, has SDL decode the whole sound once, and then limits the
 * measured length. The decoded samples are used for measuring only and freed at once.
 */
#include "platform/runtime/SoundFormat.h"

#include "platform/runtime/SoundSystem.h"

#include <SDL.h>

#include <cstring>

namespace runtime {

namespace {

// The size is compared first, so input shorter than the tag gives false and memcmp stays within
// the bytes.
bool startsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, tag, n) == 0;
}

} // namespace

SoundCheck SoundFormat::probe(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return platform::Error("the file is empty");
    }
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) {
        return probeWav(bytes);
    }
    if (startsWith(bytes, 0, "OggS")) {
        return platform::Error("Ogg sounds are not read, only WAV");
    }
    return platform::Error("not a WAV sound");
}

SoundCheck SoundFormat::check(std::span<const std::uint8_t> bytes, std::string_view name) {
    const auto refused = [&](const std::string& why) {
        return platform::Error("Cannot load sound " + std::string(name) + ": " + why);
    };
    // Comes before the probe so that an oversized input is never decoded.
    if (bytes.size() > MAX_SOUND_FILE_BYTES) {
        return refused("the file is too large");
    }
    SoundCheck probe = SoundFormat::probe(bytes);
    if (!probe.isOk()) {
        return refused(probe.error().message());
    }
    // Negated so that a NaN length would be refused too.
    if (!(probe->lengthMs <= MAX_SOUND_MS)) {
        return refused("the sound is too long");
    }
    return probe;
}

ReadResult SoundFormat::read(const File& file) {
    ReadResult result = readFile(file, MAX_SOUND_FILE_BYTES);
    if (!result.isOk()) {
        return platform::Error("Cannot load sound: " + result.error().message());
    }
    return result;
}

SoundCheck SoundFormat::probeWav(std::span<const std::uint8_t> bytes) {
    // The strict reading is what makes a cut-off file an error; the sound systems read WAV with
    // the same setting.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the source, also when loading fails.
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
        return platform::Error(std::string("bad WAV data: ") + SDL_GetError());
    }
    SDL_FreeWAV(samples);
    // 16-bit stereo gives 16 / 8 * 2 = 4 bytes a frame, so 176400 bytes at 44100 Hz last 1000 ms.
    const double frameBytes = double(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
    SoundProbe probe;
    probe.lengthMs =
        frameBytes > 0 && spec.freq > 0 ? double(length) / frameBytes * 1000.0 / spec.freq : 0.0;
    return probe;
}

} // namespace runtime
