#pragma once
// The GPU layer's CrossFaderButton: see BasicCrossFaderButton.h for what it does. Its native twin,
// with the same operations and defaults, is components::surface::CrossFaderButton.

#include "app/view/components/BasicCrossFaderButton.h"
#include "app/view/components/SuperSimpleButton.h"

namespace components {

using CrossFaderButton = BasicCrossFaderButton<GpuLayer>;

} // namespace components
