#pragma once
// The magic wand (tool id "WAND"): lays spinning stars with sparks along the finger. Each new
// star grows from half its size through an elastic ease, spins with a burst of sparks in one
// of four colours, and sounds "wand_tool". A tap on a star sets the spin off along its chain
// (see RippleBinding). A chain holds up to 30 stars.

#include "app/sketchwell/tools/items/ChainedItemTool.h"

#include "app/model/ids/ToolId.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tween {
class Tweens;
}

namespace app {

class WandTool : public ChainedItemTool {
public:
    static constexpr std::string_view ID = ToolId::WAND;
    static constexpr int32_t NEW_ITEM_THRESHOLD = 50;
    static constexpr int32_t MAX_CHAIN_LENGTH = 30;
    // The spark tints.
    static constexpr std::array<uint32_t, 4> COLOURS = {0xCC0066, 0xFFCC00, 0xFF3366, 0xFF0201};
    static constexpr double GROW_SECONDS = 1;
    static constexpr double SPIN_SECONDS = 1;

    // `tweens` and `snd` outlive the tool.
    WandTool(tween::Tweens& tweens, assets::SoundAssets& snd);

protected:
    std::shared_ptr<IChainItemBinding> createBinding(int32_t id, ChainPtr chain = nullptr) override;

private:
    tween::Tweens& _tweens;
};

} // namespace app
