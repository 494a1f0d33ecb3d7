/*
 * Builds clips from one stored factory and registers them through the base.
 */
#include "app/sketchwell/tools/stickers/SingleTypeAnimatedSticker.h"

namespace app {

SingleTypeAnimatedSticker::SingleTypeAnimatedSticker(framework::NativePacer& jug,
                                                     ClipFactory animationClass)
    : BaseAnimatedSticker(jug), _animationClass(std::move(animationClass)) {}

std::shared_ptr<clips::MovieClip> SingleTypeAnimatedSticker::create() {
    // Checked before the factory runs, so no clip is built merely for add to refuse.
    if (!hasInstanceCapacity() || !_animationClass) {
        return nullptr;
    }
    return add(_animationClass());
}

} // namespace app
