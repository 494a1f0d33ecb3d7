/*
 * Wires the parts in member declaration order, so the scale, map and assets exist before the
 * loader and preparer receive them.
 */
#include "framework/assets/AssetService.h"

#include "platform/tween/Clock.h"

namespace assets {

AssetService::AssetService(gpu::RenderDevice& device, runtime::ISoundSystem& soundSystem,
                           tween::Clock& clock)
    : _textures(device, _scale), _sounds(clock, soundSystem),
      _loader(_map, clock.onFrame, _textures, _sounds, _texts),
      _viewPreparer(_textures, _sounds, _texts) {}

} // namespace assets
