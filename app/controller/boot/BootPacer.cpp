/*
 * Gives the pacer its rate from Settings::FPS, then starts it.
 */
#include "app/controller/boot/BootPacer.h"

#include "app/Settings.h"
#include "framework/skyframe/NativePacer.h"

namespace app {

void BootPacer::execute() {
    _pacer.init(Settings::FPS);
    _pacer.start();
}

} // namespace app
