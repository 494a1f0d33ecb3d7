#pragma once
// The GPU layer's SuperSimpleButton: see BasicSuperSimpleButton.h for what it does. Its native
// twin, with the same operations and defaults, is components::surface::SuperSimpleButton.

#include "app/view/components/BasicSuperSimpleButton.h"

namespace components {

using SuperSimpleButton = BasicSuperSimpleButton<GpuLayer>;

} // namespace components
