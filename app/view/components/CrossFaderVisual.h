#pragma once
// The GPU layer's CrossFaderVisual: see BasicCrossFaderVisual.h for what it does. Its native twin,
// with the same operations and defaults, is components::surface::CrossFaderVisual.

#include "app/view/components/BasicCrossFaderVisual.h"

namespace components {

using CrossFaderVisual = BasicCrossFaderVisual<GpuLayer>;

} // namespace components
