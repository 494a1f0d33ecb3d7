#pragma once
// The two display layers as the components see them. The buttons and the cross-fader are
// written once, as templates over a layer, and instantiated for both: the GPU tree below and the
// native overlay above. Each layer names its display object, its plain container, and what a
// button of that layer must set up on itself.

#include "platform/gpu/Sprite.h"
#include "platform/native/Sprite.h"

namespace components {

struct GpuLayer {
    using Object = gpu::DisplayObject;
    using Container = gpu::Sprite;

    static void prepareButton(Container&) {}
};

struct NativeLayer {
    using Object = native::DisplayObject;
    using Container = native::Sprite;

    // The pointer never changes over a button: a child's finger has no cursor to hint with.
    static void prepareButton(Container& button) {
        button.setUseHandCursor(false);
        button.setButtonMode(false);
    }
};

} // namespace components
