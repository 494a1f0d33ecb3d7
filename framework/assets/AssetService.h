#pragma once
// The asset service's parts in one place, wired to each other: the scale, the group map, the
// loader and the texture, sound and text assets. The app makes one at start-up and offers each
// part to the injector on its own; mapped as the injector's navigation::ViewPreparer,
// `viewPreparer` hands `textures`, `sounds` and `texts` to the state views that declare `gfx`,
// `snd` or `txt` (see AssetViewPreparer.h).

#include "framework/assets/AssetGroupLoader.h"
#include "framework/assets/AssetGroupMap.h"
#include "framework/assets/AssetScale.h"
#include "framework/assets/AssetViewPreparer.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"

namespace gpu {
class RenderDevice;
}
namespace runtime {
class ISoundSystem;
}
namespace tween {
class Clock;
}

namespace assets {

class AssetService {
public:
    // Everything passed in outlives the service; the loader works on the clock's frames.
    AssetService(gpu::RenderDevice& device, runtime::ISoundSystem& soundSystem,
                 tween::Clock& clock);

    AssetScale& scale() { return _scale; }
    AssetGroupMap& map() { return _map; }
    TextureAssets& textures() { return _textures; }
    SoundAssets& sounds() { return _sounds; }
    TextAssets& texts() { return _texts; }
    AssetGroupLoader& loader() { return _loader; }
    AssetViewPreparer& viewPreparer() { return _viewPreparer; }

private:
    AssetScale _scale;
    AssetGroupMap _map;
    TextureAssets _textures;
    SoundAssets _sounds;
    TextAssets _texts;
    AssetGroupLoader _loader;
    AssetViewPreparer _viewPreparer;
};

} // namespace assets
