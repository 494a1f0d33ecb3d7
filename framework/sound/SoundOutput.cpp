/*
 * Opens the runtime sound system and stores any error its callback hands over beside it, so the
 * reason stays available until reportSilence logs it.
 */
#include "framework/sound/SoundOutput.h"

#include "framework/basis/Log.h"

#include <string>

namespace framework {

SoundOutput::Opened SoundOutput::open(const runtime::SoundSystemOptions& options) {
    Opened opened;
    opened.system = runtime::openSoundSystem(
        options, [&opened](const platform::Error& reason) { opened.silence = reason; });
    return opened;
}

void SoundOutput::reportSilence(const Opened& opened) {
    if (opened.silence.has_value()) {
        log().info("Sound is off, no audio device: " + opened.silence->message());
    }
}

} // namespace framework
