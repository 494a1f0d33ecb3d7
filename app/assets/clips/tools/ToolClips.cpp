#include "app/assets/clips/ClipCatalogue.h"

namespace app {

std::vector<ClipEntry> toolClips() { return {}; }

} // namespace app
