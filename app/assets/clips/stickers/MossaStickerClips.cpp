#include "app/assets/clips/ClipCatalogue.h"

namespace app {

std::vector<ClipEntry> mossaStickerClips() { return {}; }

} // namespace app
