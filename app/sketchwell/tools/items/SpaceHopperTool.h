#pragma once
// The space hopper (tool id "SPACE_HOPPER"): leaves bright splats of paint where it bounces.
// The muddy puddle's splat (see SplatBinding) with three differences: the splash is tinted to
// match the splat shape shown, the spring is kicked back by 1 up to 2 (so it always starts from
// a mirrored, negative scale and flips through zero to its size), and it lasts 0.4 s.

#include "app/sketchwell/tools/items/ChainedItemTool.h"

#include "app/model/ids/ToolId.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tween {
class Tweens;
}

namespace app {

class SpaceHopperTool : public ChainedItemTool {
public:
    static constexpr std::string_view ID = ToolId::SPACE_HOPPER;
    static constexpr int32_t NEW_ITEM_THRESHOLD = 100;
    static constexpr double SPRING_SECONDS = 0.4;
    // The splash tints by splat shape: the n-th for the clip's frame n.
    static constexpr std::array<uint32_t, 7> COLOURS = {0xF25798, 0x45BEE4, 0x65B930, 0xFFEB3F,
                                                        0xE62976, 0xFF9902, 0xCC6699};

    // `tweens` and `snd` outlive the tool.
    SpaceHopperTool(tween::Tweens& tweens, assets::SoundAssets& snd);

protected:
    std::shared_ptr<IChainItemBinding> createBinding(int32_t id, ChainPtr chain = nullptr) override;
};

} // namespace app
