#pragma once
// Opens the app's sound output for the root: the audio device when it opens, else a silent
// system with every sound completing at once, and the app goes on. Main opens it before the
// app installs its logger, when a line would be lost, so the one line that says sound is off
// (INFO, a fact of the device) waits for `reportSilence`, called once the app is launched. The
// mixer and the main loop's pump take the system.

#include "platform/base/Error.h"
#include "platform/runtime/SoundSystem.h"

#include <memory>
#include <optional>

namespace framework {

class SoundOutput {
public:
    struct Opened {
        std::unique_ptr<runtime::ISoundSystem> system;
        // Why the device did not open; none when it did.
        std::optional<platform::Error> silence;
    };

    static Opened open(const runtime::SoundSystemOptions& options = {});
    // Logs that sound is off and why, when it is.
    static void reportSilence(const Opened& opened);
};

} // namespace framework
