#include "platform/runtime/SoundFormat.h"

#include "platform/runtime/SoundSystem.h"

#include <SDL.h>

#include <cstring>

namespace runtime {

namespace {

constexpr std::size_t OGG_HEADER_BYTES = 27;
constexpr std::uint8_t OGG_END_OF_STREAM = 0x04;
constexpr std::size_t VORBIS_ID_BYTES = 30;

bool startsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, tag, n) == 0;
}

std::uint64_t readLittle(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + std::size_t(i)];
    }
    return value;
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
        return probeOgg(bytes);
    }
    return platform::Error("not a WAV or Ogg Vorbis sound");
}

SoundCheck SoundFormat::check(std::span<const std::uint8_t> bytes, std::string_view name) {
    const auto refused = [&](const std::string& why) {
        return platform::Error("Cannot load sound " + std::string(name) + ": " + why);
    };
    if (bytes.size() > MAX_SOUND_FILE_BYTES) {
        return refused("the file is too large");
    }
    SoundCheck probe = SoundFormat::probe(bytes);
    if (!probe.isOk()) {
        return refused(probe.error().message());
    }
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
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
        return platform::Error(std::string("bad WAV data: ") + SDL_GetError());
    }
    SDL_FreeWAV(samples);
    const double frameBytes = double(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
    SoundProbe probe;
    probe.kind = SoundKind::Wav;
    probe.lengthMs =
        frameBytes > 0 && spec.freq > 0 ? double(length) / frameBytes * 1000.0 / spec.freq : 0.0;
    return probe;
}

SoundCheck SoundFormat::probeOgg(std::span<const std::uint8_t> bytes) {
    std::size_t at = 0;
    std::uint64_t rate = 0;
    std::uint64_t lastGranule = 0;
    std::uint8_t lastFlags = 0;
    while (at < bytes.size()) {
        if (!startsWith(bytes, at, "OggS") || bytes.size() - at < OGG_HEADER_BYTES) {
            return platform::Error("bad Ogg data: broken page");
        }
        const std::size_t segments = bytes[at + 26];
        if (bytes.size() - at - OGG_HEADER_BYTES < segments) {
            return platform::Error("bad Ogg data: the file is cut short");
        }
        std::size_t bodyBytes = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            bodyBytes += bytes[at + OGG_HEADER_BYTES + i];
        }
        const std::size_t body = at + OGG_HEADER_BYTES + segments;
        if (bytes.size() - body < bodyBytes) {
            return platform::Error("bad Ogg data: the file is cut short");
        }
        if (at == 0) {
            if (bodyBytes < VORBIS_ID_BYTES || bytes[body] != 1 ||
                !startsWith(bytes, body + 1, "vorbis")) {
                return platform::Error("bad Ogg data: not a Vorbis stream");
            }
            rate = readLittle(bytes, body + 12, 4);
        }
        lastFlags = bytes[at + 5];
        lastGranule = readLittle(bytes, at + 6, 8);
        at = body + bodyBytes;
    }
    if (rate == 0) {
        return platform::Error("bad Ogg data: no sample rate");
    }
    if ((lastFlags & OGG_END_OF_STREAM) == 0) {
        return platform::Error("bad Ogg data: the file is cut short");
    }
    SoundProbe probe;
    probe.kind = SoundKind::OggVorbis;
    probe.lengthMs = double(lastGranule) * 1000.0 / double(rate);
    return probe;
}

} // namespace runtime
