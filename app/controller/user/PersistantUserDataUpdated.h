#pragma once
// Runs on every "SET" of the persisted user data (bound on the context's event bus with the
// event's PersistantDataModelEvent as payload): a stored "VOLUME" becomes the volume of every
// sound, 0 muting and 1 full (the sound assets hold it to 0..1). Other keys change nothing.
//
// The store is outside input: a volume that is not a number (a text, a Boolean, nothing, NaN)
// plays at full volume, with one warning.

#include "platform/inject/Dependencies.h"

namespace assets {
class SoundAssets;
}
namespace framework {
struct PersistantDataModelEvent;
}

namespace app {

class PersistantUserDataUpdated {
public:
    static constexpr double FALLBACK_VOLUME = 1;

    using Dependencies = inject::Deps<assets::SoundAssets>;

    explicit PersistantUserDataUpdated(assets::SoundAssets& sounds) : _sounds(sounds) {}

    void execute(const framework::PersistantDataModelEvent& event);

private:
    assets::SoundAssets& _sounds;
};

} // namespace app
