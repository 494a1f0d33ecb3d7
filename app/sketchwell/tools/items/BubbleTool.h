#pragma once
// The bubble blower (tool id "BUBBLE_BLOWER"): blows soap bubbles along the finger. Each new
// bubble, one of five, sounds "tool_bubbles_create", grows from half its size and sinks a
// little, both through elastic eases, and then waits. A tap pops a bubble: it plays its pop
// and sound, and disappears at the pop's end without a trace in the picture. At most
// MAX_BINDINGS - 1 bubbles wait after a new one: the one that would make MAX_BINDINGS pops the
// oldest waiting bubble.

#include "app/sketchwell/tools/items/ChainedItemTool.h"

#include "app/model/ids/ToolId.h"

#include <cstdint>
#include <string_view>

namespace tween {
class Tweens;
}

namespace app {

class BubbleTool : public ChainedItemTool {
public:
    static constexpr std::string_view ID = ToolId::BUBBLE_BLOWER;
    static constexpr int32_t NEW_ITEM_THRESHOLD = 150;
    static constexpr int32_t MAX_BINDINGS = 15;
    static constexpr double GROW_SECONDS = 2;
    static constexpr double SINK_SECONDS = 5;
    static constexpr double SINK_DISTANCE = 20;

    // `tweens` and `snd` outlive the tool.
    BubbleTool(tween::Tweens& tweens, assets::SoundAssets& snd);

    // Also forgets the count of waiting bubbles.
    void clear() override;

    // The bubbles made and not yet popping.
    int32_t bindingCount() const { return _bindingCount; }

protected:
    std::shared_ptr<IChainItemBinding> createBinding(int32_t id, ChainPtr chain = nullptr) override;
    void binding_invoked_handler(IChainItemBinding& binding);

private:
    // Pops the oldest bubble that is not popping yet.
    void invokeOldestWaiting();

    tween::Tweens& _tweens;
    int32_t _maxBindings = MAX_BINDINGS;
    int32_t _bindingCount = 0;
};

} // namespace app
