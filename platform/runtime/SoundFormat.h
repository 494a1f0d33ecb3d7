#pragma once
// Checks the bytes of a sound file before anything decodes them, and measures the sound: the
// sound systems refuse what this refuses, with its reason, and the silent system takes its
// length as the sound's length.
//
// WAV goes through SDL's strict reader (a chunk cut short is an error, not a shorter sound), and
// the length is measured on the samples it decoded, never taken from what a header claims: a
// chunk must fit in the file, so the decoded size is bounded by the file's, and the length limit
// bounds what the sound becomes at the device's rate.
//
// Ogg is refused. The data tree ships WAV only, and the Vorbis decoder underneath the mixer dies
// (a divide by zero) on a crafted setup header that no check short of a decoder of our own
// would catch.

#include "platform/base/Expected.h"
#include "platform/runtime/File.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace runtime {

// What the bytes of a whole sound are.
struct SoundProbe {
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
};

} // namespace runtime
