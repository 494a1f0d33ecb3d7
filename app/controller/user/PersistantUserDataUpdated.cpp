/*
 * Lets through only a set of the volume key, then passes the stored number on or falls back to
 * full volume.
 */
#include "app/controller/user/PersistantUserDataUpdated.h"

#include "app/model/ids/UserDataId.h"
#include "framework/assets/SoundAssets.h"
#include "framework/basis/Log.h"
#include "framework/basis/PersistantDataModelEvent.h"

#include <cmath>
#include <variant>

namespace app {

void PersistantUserDataUpdated::execute(const framework::PersistantDataModelEvent& event) {
    if (event.type != framework::PersistantDataModelEvent::SET || event.id != UserDataId::VOLUME) {
        return;
    }
    const double* volume = std::get_if<double>(&event.value);
    // The pointer is null when the value holds another type; NaN is a double and needs its own
    // test.
    if (volume == nullptr || std::isnan(*volume)) {
        framework::log().warn("Stored volume is not a number, playing at full volume");
        _sounds.setVolume(FALLBACK_VOLUME);
        return;
    }
    _sounds.setVolume(*volume);
}

} // namespace app
