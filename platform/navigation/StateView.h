#pragma once
// The base of the state views of the GPU layer. The state map adds them to the GPU root view,
// in the order of their mappings; their mediators show and hide them as states change.
// Native state views need no base of their own: any native display object goes to the native
// layer.

#include "platform/gpu/Sprite.h"

namespace navigation {

class StateView : public gpu::Sprite {};

} // namespace navigation
