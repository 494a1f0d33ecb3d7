#include "app/assets/clips/ClipCatalogue.h"

namespace app {

std::vector<ClipEntry> uiClips() { return {}; }

} // namespace app
