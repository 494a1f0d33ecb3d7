#pragma once
// The GPU layer's root view: a plain container that the app root asks the GPU framework to make
// as its root object. The injection context takes it as its context view, and every GPU view of
// the app ends up somewhere below it.

#include "platform/gpu/Sprite.h"

namespace framework {

class ContextView : public gpu::Sprite {};

} // namespace framework
