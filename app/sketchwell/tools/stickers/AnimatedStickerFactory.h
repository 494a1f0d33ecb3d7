#pragma once
// Makes a sticker controller from its class name as text, the name under which the content
// registry files each animated sticker item: "MossaMuddyPuddle", "PotPlant", "DuckWalk", "Kite",
// "FishBowl", "TibbetMuddyPuddle", "JackInBox", "MagicHat", "Train" or "Copter" (each
// controller's NAME). The animated sticker tool calls it on the first touch with a name.

#include "app/sketchwell/tools/stickers/IAnimatedSticker.h"

#include <memory>
#include <string_view>

namespace assets {
class SoundAssets;
}
namespace framework {
class NativePacer;
}

namespace app {

// A new controller for the name, with the clock and the sounds it plays through (both outlive
// it); null, with one critical log line, for a name that names no controller.
std::unique_ptr<IAnimatedSticker> makeAnimatedSticker(std::string_view animationClass,
                                                      framework::NativePacer& jug,
                                                      assets::SoundAssets& snd);

} // namespace app
