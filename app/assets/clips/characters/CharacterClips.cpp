/*
 * Lists the character clips for the catalogue, pairing each class with its name as text, which has
 * to be kept in step by hand.
 */
#include "app/assets/clips/ClipCatalogue.h"
#include "app/assets/clips/characters/IntroAnimationFC.h"
#include "app/assets/clips/characters/MossaMotivationAnimationFC.h"
#include "app/assets/clips/characters/TibbetMotivationAnimationFC.h"

namespace app {

std::vector<ClipEntry> characterClips() {
    return {
        clipEntry<IntroAnimationFC>("IntroAnimationFC"),
        clipEntry<MossaMotivationAnimationFC>("MossaMotivationAnimationFC"),
        clipEntry<TibbetMotivationAnimationFC>("TibbetMotivationAnimationFC"),
    };
}

} // namespace app
