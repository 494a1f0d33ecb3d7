#include "app/assets/clips/ClipCatalogue.h"

namespace app {

std::vector<ClipEntry> characterClips() { return {}; }

} // namespace app
