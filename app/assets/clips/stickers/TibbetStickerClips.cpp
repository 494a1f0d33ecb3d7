#include "app/assets/clips/ClipCatalogue.h"

namespace app {

std::vector<ClipEntry> tibbetStickerClips() { return {}; }

} // namespace app
