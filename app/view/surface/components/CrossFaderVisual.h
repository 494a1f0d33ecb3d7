#pragma once
// The native overlay's CrossFaderVisual, the twin of components::CrossFaderVisual: see
// app/view/components/BasicCrossFaderVisual.h for what it does.

#include "app/view/components/BasicCrossFaderVisual.h"

namespace components::surface {

using CrossFaderVisual = BasicCrossFaderVisual<NativeLayer>;

} // namespace components::surface
