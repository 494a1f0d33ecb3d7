/*
 * Builds the list that ties Tibbet's sticker clip classes to their names as text, one clipEntry
 * for each class. The vector is built afresh on each call and returned by value, so the caller
 * owns its copy.
 */
#include "app/assets/clips/ClipCatalogue.h"
#include "app/assets/clips/stickers/CopterFC.h"
#include "app/assets/clips/stickers/JackInBoxFC.h"
#include "app/assets/clips/stickers/MagicHat01FC.h"
#include "app/assets/clips/stickers/MagicHat02FC.h"
#include "app/assets/clips/stickers/MagicHat03FC.h"
#include "app/assets/clips/stickers/MagicHat04FC.h"
#include "app/assets/clips/stickers/TibbetMuddyPuddleFC.h"
#include "app/assets/clips/stickers/TrainFC.h"

namespace app {

std::vector<ClipEntry> tibbetStickerClips() {
    // The template argument picks the class and the text stands apart from it, so renaming a class
    // leaves its text unchanged.
    return {
        clipEntry<TibbetMuddyPuddleFC>("TibbetMuddyPuddleFC"),
        clipEntry<JackInBoxFC>("JackInBoxFC"),
        clipEntry<MagicHat01FC>("MagicHat01FC"),
        clipEntry<MagicHat02FC>("MagicHat02FC"),
        clipEntry<MagicHat03FC>("MagicHat03FC"),
        clipEntry<MagicHat04FC>("MagicHat04FC"),
        clipEntry<TrainFC>("TrainFC"),
        clipEntry<CopterFC>("CopterFC"),
    };
}

} // namespace app
