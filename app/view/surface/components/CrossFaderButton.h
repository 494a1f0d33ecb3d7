#pragma once
// The native overlay's CrossFaderButton, the twin of components::CrossFaderButton: see
// app/view/components/BasicCrossFaderButton.h for what it does.

#include "app/view/components/BasicCrossFaderButton.h"
#include "app/view/surface/components/SuperSimpleButton.h"

namespace components::surface {

using CrossFaderButton = BasicCrossFaderButton<NativeLayer>;

} // namespace components::surface
