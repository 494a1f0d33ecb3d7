#pragma once
// Checks the bytes of a sound file before anything decodes them, and measures the sound: the
// sound systems refuse what this refuses, with its reason, and the silent system takes its
// length as the sound's length.
//
// WAV goes through SDL's strict reader (a chunk cut short is an error, not a shorter sound).
// Ogg Vorbis is walked page by page: every page must be whole, the first must open a Vorbis
// stream, and the last must close it; the length comes from the last page's sample position.

#include "platform/base/Expected.h"
#include "platform/runtime/File.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace runtime {

enum class SoundKind { Wav, OggVorbis };

// What the bytes of a whole sound are.
struct SoundProbe {
    SoundKind kind = SoundKind::Wav;
    double lengthMs = 0.0;
};

// The probe of bytes that look like a whole sound, or why they do not.
using SoundCheck = platform::Expected<SoundProbe>;

class SoundFormat {
public:
    static SoundCheck probe(std::span<const std::uint8_t> bytes);
    // probe, then the size limits; an error names the sound: "Cannot load sound <name>: ...".
    static SoundCheck check(std::span<const std::uint8_t> bytes, std::string_view name);
    // The whole file, at most MAX_SOUND_FILE_BYTES; an error text names the file.
    static ReadResult read(const File& file);

private:
    static SoundCheck probeWav(std::span<const std::uint8_t> bytes);
    static SoundCheck probeOgg(std::span<const std::uint8_t> bytes);
};

} // namespace runtime
