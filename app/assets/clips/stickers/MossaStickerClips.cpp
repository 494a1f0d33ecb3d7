/*
 * Lists Mossa's sticker clips for the catalogue, pairing each clip class with a string that
 * repeats its class name, so a renamed class needs both changed; every call builds a new vector.
 */
#include "app/assets/clips/ClipCatalogue.h"
#include "app/assets/clips/stickers/DuckWalkFC.h"
#include "app/assets/clips/stickers/FishBowlFC.h"
#include "app/assets/clips/stickers/KiteFC.h"
#include "app/assets/clips/stickers/MossaMuddyPuddleFC.h"
#include "app/assets/clips/stickers/PotPlantFC.h"

namespace app {

std::vector<ClipEntry> mossaStickerClips() {
    return {
        clipEntry<MossaMuddyPuddleFC>("MossaMuddyPuddleFC"),
        clipEntry<PotPlantFC>("PotPlantFC"),
        clipEntry<DuckWalkFC>("DuckWalkFC"),
        clipEntry<KiteFC>("KiteFC"),
        clipEntry<FishBowlFC>("FishBowlFC"),
    };
}

} // namespace app
