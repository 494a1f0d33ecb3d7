#pragma once
// The native overlay's SuperSimpleButton, the twin of components::SuperSimpleButton: see
// app/view/components/BasicSuperSimpleButton.h for what it does.

#include "app/view/components/BasicSuperSimpleButton.h"

namespace components::surface {

using SuperSimpleButton = BasicSuperSimpleButton<NativeLayer>;

} // namespace components::surface
