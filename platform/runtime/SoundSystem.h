#pragma once
// The runtime's sound output: it loads sounds, holds the global transform over everything that
// plays, stops it all, and hands channel completions to the main thread. The main loop calls
// pump once a frame; completions are delivered from there and nowhere else.
//
// openSoundSystem picks the device-backed system, or a silent one when no audio device opens,
// and says why once through `onSilent`. Both load and check files the same way.

#include "platform/base/Expected.h"
#include "platform/runtime/File.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/SoundTransform.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace runtime {

// Larger sound files are refused: the app's sounds are short effects and voice lines.
inline constexpr std::size_t MAX_SOUND_FILE_BYTES = std::size_t(32) * 1024 * 1024;
// Longer sounds are refused before they are converted for the device, so a small file cannot
// claim a huge buffer.
inline constexpr double MAX_SOUND_MS = 10.0 * 60.0 * 1000.0;

// The loaded sound (never null), or why there is none.
using SoundLoadResult = platform::Expected<std::unique_ptr<ISound>>;

class ISoundSystem {
public:
    virtual ~ISoundSystem() = default;

    // True when nothing can be heard: every channel is silent and completes on the next pump.
    virtual bool isSilent() const = 0;

    // Decodes a WAV file whole (Ogg is refused). A missing, empty, truncated, corrupt or oversized
    // file gives an error naming it.
    virtual SoundLoadResult load(const File& file) = 0;
    // The same from bytes; `name` stands for the source in errors.
    virtual SoundLoadResult loadBytes(std::span<const std::uint8_t> bytes,
                                      std::string_view name) = 0;

    virtual SoundTransform globalTransform() const = 0;
    virtual void setGlobalTransform(const SoundTransform& transform) = 0;
    // Stops every run, followed or not; none of them completes.
    virtual void stopAll() = 0;

    // Delivers the completions of the runs that ended since the last pump.
    virtual void pump() = 0;
};

struct SoundSystemOptions {
    std::string driver; // an SDL audio driver name; empty: SDL's own choice
    int frequency = 44100;
    int bufferFrames = 1024;
    int mixingChannels = 32; // runs that can be heard at once
};

// The device-backed system, or a silent one when the device does not open; then `onSilent`
// gets the reason, once. Only one device-backed system may exist at a time.
std::unique_ptr<ISoundSystem>
openSoundSystem(const SoundSystemOptions& options = {},
                const std::function<void(const platform::Error&)>& onSilent = {});

} // namespace runtime
