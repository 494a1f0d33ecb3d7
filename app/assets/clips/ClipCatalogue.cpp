/*
 * Joins the splash's entry and the five families' lists into a new vector on each call, without
 * checking for duplicate names.
 */
#include "app/assets/clips/ClipCatalogue.h"

#include "app/assets/clips/Splash01FC.h"

namespace app {

std::vector<ClipEntry> clipCatalogue() {
    std::vector<ClipEntry> all{clipEntry<Splash01FC>("Splash01FC")};
    for (auto family :
         {uiClips, characterClips, toolClips, mossaStickerClips, tibbetStickerClips}) {
        auto members = family();
        all.insert(all.end(), members.begin(), members.end());
    }
    return all;
}

} // namespace app
