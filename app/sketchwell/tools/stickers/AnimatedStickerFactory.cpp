/*
 * Turns the name of an animation class into a new sticker controller, owned by the caller. A
 * constant table pairs each name with a function that builds its controller, and the lookup walks
 * it until a name matches. To add a sticker, include its header and give it a row in the table.
 */
#include "app/sketchwell/tools/stickers/AnimatedStickerFactory.h"

#include "app/sketchwell/tools/stickers/Copter.h"
#include "app/sketchwell/tools/stickers/DuckWalk.h"
#include "app/sketchwell/tools/stickers/FishBowl.h"
#include "app/sketchwell/tools/stickers/JackInBox.h"
#include "app/sketchwell/tools/stickers/Kite.h"
#include "app/sketchwell/tools/stickers/MagicHat.h"
#include "app/sketchwell/tools/stickers/MossaMuddyPuddle.h"
#include "app/sketchwell/tools/stickers/PotPlant.h"
#include "app/sketchwell/tools/stickers/TibbetMuddyPuddle.h"
#include "app/sketchwell/tools/stickers/Train.h"

#include "framework/basis/Log.h"

#include <string>

namespace app {

namespace {

// Gives the controllers that take a pacer and sounds one common function signature, so that each
// can stand in the table as a plain function pointer.
template <class Controller>
std::unique_ptr<IAnimatedSticker> makeSounded(framework::NativePacer& jug,
                                              assets::SoundAssets& snd) {
    return std::make_unique<Controller>(jug, snd);
}

struct Entry {
    std::string_view name;
    std::unique_ptr<IAnimatedSticker> (*make)(framework::NativePacer&, assets::SoundAssets&);
};

// Names should be unique: the first match wins, and a second row with the same name would not be
// reached.
constexpr Entry CONTROLLERS[] = {
    {MossaMuddyPuddle::NAME, makeSounded<MossaMuddyPuddle>},
    {PotPlant::NAME, makeSounded<PotPlant>},
    {DuckWalk::NAME, makeSounded<DuckWalk>},
    {Kite::NAME, makeSounded<Kite>},
    {FishBowl::NAME, makeSounded<FishBowl>},
    {TibbetMuddyPuddle::NAME, makeSounded<TibbetMuddyPuddle>},
    {JackInBox::NAME, makeSounded<JackInBox>},
    {MagicHat::NAME, makeSounded<MagicHat>},
    {Train::NAME, makeSounded<Train>},
    {Copter::NAME,
     [](framework::NativePacer& jug, assets::SoundAssets&) -> std::unique_ptr<IAnimatedSticker> {
         return std::make_unique<Copter>(jug);
     }},
};

} // namespace

std::unique_ptr<IAnimatedSticker> makeAnimatedSticker(std::string_view animationClass,
                                                      framework::NativePacer& jug,
                                                      assets::SoundAssets& snd) {
    for (const Entry& entry : CONTROLLERS) {
        // Compares the text exactly, including upper and lower case.
        if (entry.name == animationClass) {
            return entry.make(jug, snd);
        }
    }
    framework::log().critical("Unknown animated sticker controller: " +
                              std::string(animationClass));
    // An unknown name is logged and gives null, so the caller has to check the result before using
    // it.
    return nullptr;
}

} // namespace app
