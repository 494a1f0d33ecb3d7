#pragma once
// The base of the controllers whose every clip is of one class: `create` makes one of those
// while there is capacity. A controller passes its clip class to the constructor and, when the
// sticker has a sound, plays it from its own `invoke` after the base's.

#include "app/sketchwell/tools/ClipFactory.h"
#include "app/sketchwell/tools/stickers/BaseAnimatedSticker.h"

namespace app {

class SingleTypeAnimatedSticker : public BaseAnimatedSticker {
public:
    SingleTypeAnimatedSticker(framework::NativePacer& jug, ClipFactory animationClass);

    std::shared_ptr<clips::MovieClip> create() override;

private:
    ClipFactory _animationClass;
};

} // namespace app
