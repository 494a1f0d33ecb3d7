#include "framework/sound/SoundOutput.h"

#include "framework/basis/Log.h"

#include <string>

namespace framework {

std::unique_ptr<runtime::ISoundSystem>
SoundOutput::open(const runtime::SoundSystemOptions& options) {
    return runtime::openSoundSystem(options, [](const platform::Error& reason) {
        log().info("Sound is off, no audio device: " + reason.message());
    });
}

} // namespace framework
