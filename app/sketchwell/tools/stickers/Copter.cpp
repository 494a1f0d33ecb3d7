/*
 * Supplies CopterFC clips to the shared controller and keeps its soundless invoke.
 */
#include "app/sketchwell/tools/stickers/Copter.h"

#include "app/assets/clips/stickers/CopterFC.h"

namespace app {

Copter::Copter(framework::NativePacer& jug)
    : SingleTypeAnimatedSticker(jug, [] { return std::make_shared<CopterFC>(); }) {}

} // namespace app
