#pragma once
// The live item of the wand and the trumpet: an item with an action of its own (a spin, a
// shake) that a tap sets off along its whole chain. The tapped item moves at once; in a chain
// of two the other one follows when it has finished; in a longer chain the action spreads
// both ways from the tapped item, one item further every STAGGER seconds. While the ripple
// runs every item of the chain is disabled, so its items ignore taps; at its end they are
// enabled again and a draw end is reported.
//
// Each tool's binding says what the action is (`getItemTwn`), what happens when it starts
// (`onItemTwnStart`) and how the item is tinted (`setColour`). The ripple's timeline belongs to
// the tapped item's binding and dies with it.

#include "app/sketchwell/tools/items/BaseChainItemBinding.h"

#include "platform/tween/Timeline.h"
#include "platform/tween/TweenSpec.h"

#include <cstdint>
#include <optional>

namespace tween {
class Tweens;
}

namespace app {

class RippleBinding : public BaseChainItemBinding {
public:
    static constexpr double STAGGER = 0.05;

    // `tweens` outlives the binding.
    RippleBinding(tween::Tweens& tweens, std::weak_ptr<sketchwell::Sketchwell> owner,
                  std::shared_ptr<clips::MovieClip> item, ChainPtr chain);

    // The draw start, then the item's action plays at once.
    void invoke() override;
    // Stops the ripple this item started, including the actions of the other items in it.
    void destroy() override;

    virtual void setColour(uint32_t colour) = 0;
    // Makes the item's action, which calls onItemTwnStart when it starts.
    virtual tween::TweenSpec getItemTwn() = 0;
    // Runs when the item's action starts, only while the item is still there.
    virtual void onItemTwnStart() = 0;
    // The ripple's end: every item of the chain is enabled again and a draw end is reported.
    void onChainTweenComplete();

    // Whether a ripple started by a tap on this item is still running.
    bool isRippling() const { return _twn && _twn->isActive(); }

protected:
    void click_handler(const native::MouseEvent& event) override;
    // Options that call onItemTwnStart when the tween starts.
    tween::TweenOptions itemTwnOptions(tween::EaseFn ease);

    tween::Tweens& _tweens;
    std::optional<tween::Timeline> _twn;
};

} // namespace app
