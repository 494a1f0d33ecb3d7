#pragma once
// The live item of the muddy puddle and the space hopper: a splat that lands again with every
// invoke. It turns to a random angle, shows a random splat shape, springs from a kicked-back
// scale to its own through an elastic ease, and plays its splash and its sound. Taps are off
// while it springs; a tap on a splat at rest invokes it again.
//
// Each tool's binding says how hard the splat is kicked back (`kick`), how long the spring
// lasts (`springSeconds`) and whether the splash is tinted for the shape shown (`tintSplash`).

#include "app/sketchwell/tools/items/BaseChainItemBinding.h"

#include "app/model/ids/SndId.h"

#include <array>
#include <string_view>

namespace tween {
class Tweens;
}

namespace app {

class SplatBinding : public BaseChainItemBinding {
public:
    static constexpr std::array<std::string_view, 2> SND_IDS = {SndId::BUTTON_SPLAT_TIBBET,
                                                                SndId::BUTTON_SPLAT_MOSSA};
    // The sound waits for the splat to land; a new play of the same sound replaces a pending one.
    static constexpr double SOUND_DELAY_MS = 100;

    // `tweens` outlives the binding. Picks the item's sound and puts the clip at frame 1.
    SplatBinding(tween::Tweens& tweens, std::weak_ptr<sketchwell::Sketchwell> owner,
                 std::shared_ptr<clips::MovieClip> item, ChainPtr chain);

    // Sets a splat just made by its tool up: a random scale from minSize to maxSize times
    // `size`, no tween, and it lands at once. Nothing for a binding without an item.
    static void setUpNew(IChainItemBinding* made, double minSize, double maxSize, double size);

    void invoke() override;
    void destroy() override;

    std::string_view sndId() const { return _sndId; }

protected:
    void click_handler(const native::MouseEvent& event) override;
    // How far below its scale the spring starts, drawn at every invoke.
    virtual double kick() = 0;
    virtual double springSeconds() const = 0;
    // Called with the frame the splat shows now.
    virtual void tintSplash(int) {}

    tween::Tweens& _tweens;
    std::shared_ptr<clips::MovieClip> _splash;
    std::string_view _sndId;
};

} // namespace app
