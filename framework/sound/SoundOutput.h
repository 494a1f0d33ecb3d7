#pragma once
// Opens the app's sound output for the root: the audio device when it opens, else a silent
// system, in which case one line says so (INFO, a fact of the device) and the app goes on with
// every sound completing at once. The mixer and the main loop's pump take what this gives.

#include "platform/runtime/SoundSystem.h"

#include <memory>

namespace framework {

class SoundOutput {
public:
    static std::unique_ptr<runtime::ISoundSystem>
    open(const runtime::SoundSystemOptions& options = {});
};

} // namespace framework
