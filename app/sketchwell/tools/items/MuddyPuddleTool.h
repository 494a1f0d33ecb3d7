#pragma once
// The muddy puddle (tool id "MUDDY_PUDDLE"): throws mud splats along the finger. Each new splat
// gets a random size and lands at once (see SplatBinding): a random turn and shape, a spring
// from a smaller scale, drops of mud flying out, and one of the two splat sounds 100 ms later.
// A tap on a splat at rest makes it land again.

#include "app/sketchwell/tools/items/ChainedItemTool.h"

#include "app/model/ids/ToolId.h"

#include <cstdint>
#include <string_view>

namespace tween {
class Tweens;
}

namespace app {

class MuddyPuddleTool : public ChainedItemTool {
public:
    static constexpr std::string_view ID = ToolId::MUDDY_PUDDLE;
    static constexpr int32_t NEW_ITEM_THRESHOLD = 60;
    static constexpr double SPRING_SECONDS = 1;

    // `tweens` and `snd` outlive the tool.
    MuddyPuddleTool(tween::Tweens& tweens, assets::SoundAssets& snd);

protected:
    std::shared_ptr<IChainItemBinding> createBinding(int32_t id, ChainPtr chain = nullptr) override;
};

} // namespace app
