#pragma once
// The trumpet (tool id "TRUMPET"): lays musical notes along the finger. Each new note grows
// from half its size through an elastic ease and shakes: it jumps right and back, sounds one of
// five trumpet notes and plays its sounding animation. A tap on a note sets the shake off along
// its chain (see RippleBinding). Every shake leaves its note 5 units further right.

#include "app/sketchwell/tools/items/ChainedItemTool.h"

#include "app/model/ids/ToolId.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tween {
class Tweens;
}

namespace app {

class TrumpetTool : public ChainedItemTool {
public:
    static constexpr std::string_view ID = ToolId::TRUMPET;
    static constexpr int32_t NEW_ITEM_THRESHOLD = 150;
    // The note tints.
    static constexpr std::array<uint32_t, 7> COLOURS = {0xCC0066, 0xFFCC00, 0xFF3366, 0xFF6600,
                                                        0x66CC00, 0xFF99CC, 0x66CCFF};
    static constexpr double GROW_SECONDS = 1;
    // The shake: SHAKE_RUNS runs of SHAKE_SECONDS each, right by SHAKE_DISTANCE and back.
    static constexpr double SHAKE_DISTANCE = 5;
    static constexpr double SHAKE_SECONDS = 0.05;
    static constexpr int SHAKE_RUNS = 11;

    // `tweens` and `snd` outlive the tool.
    TrumpetTool(tween::Tweens& tweens, assets::SoundAssets& snd);

protected:
    std::shared_ptr<IChainItemBinding> createBinding(int32_t id, ChainPtr chain = nullptr) override;

private:
    tween::Tweens& _tweens;
};

} // namespace app
