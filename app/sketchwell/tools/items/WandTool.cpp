/*
 * Makes stars that spin and throw sparks, whether new or reached by a ripple. The binding
 * describes the spin as a tween, and the start of that tween sets off the sparks. The tool grows,
 * tints and invokes each new star, and plays the wand sound itself, so a ripple spins the stars
 * without that sound.
 */
#include "app/sketchwell/tools/items/WandTool.h"

#include "app/sketchwell/tools/items/ItemTweens.h"
#include "app/sketchwell/tools/items/RippleBinding.h"

#include "app/assets/clips/tools/StarsFC.h"
#include "app/model/ids/SndId.h"
#include "framework/math/Rnd.h"
#include "platform/native/ColorTransform.h"
#include "platform/tween/Tweens.h"

namespace app {

namespace {

constexpr int32_t FULL_TURN = 360;

class Binding : public RippleBinding {
public:
    Binding(tween::Tweens& tweens, std::weak_ptr<sketchwell::Sketchwell> owner,
            std::shared_ptr<clips::MovieClip> item, ChainPtr chain)
        : RippleBinding(tweens, std::move(owner), std::move(item), std::move(chain)) {
        if (!_item) {
            return;
        }
        // The star shape is drawn once and stays for the item's life; later actions touch only the
        // rotation and the sparks.
        if (const auto stars = _item->getClipByName(StarsFC::STARS)) {
            stars->gotoAndStop(framework::Rnd::integer(1, stars->totalFrames()));
            stars->setCacheAsBitmap(true);
        }
        _sparks = _item->getClipByName(StarsFC::SPARKS);
        if (_sparks) {
            // The sparks take no mouse events.
            _sparks->setMouseEnabled(false);
            _sparks->setMouseChildren(false);
            _sparks->setCacheAsBitmap(true);
        }
    }

    void setColour(uint32_t colour) override {
        if (_sparks) {
            _sparks->setColorTransform(native::ColorTransform::tint(colour));
        }
    }

    tween::TweenSpec getItemTwn() override {
        // The angle is drawn when the spin is made.
        const double angle = double(framework::Rnd::integer(FULL_TURN));
        // The angle is a target, not an amount to add: a star at 90 with a draw of 300 turns by
        // 210 degrees, and a draw equal to its present angle leaves it still.
        return tween::to(_item, WandTool::SPIN_SECONDS, {ItemTweens::rotation(*_item, angle)},
                         itemTwnOptions(&tween::Ease::quadOut));
    }

    void onItemTwnStart() override {
        // A star without sparks still spins.
        if (!_sparks) {
            return;
        }
        // Back to frame 1, so that a repeated spin shows the whole burst and not just its last
        // frame.
        _sparks->gotoAndStop(1);
        _tweens.play(ItemTweens::playToLastFrame(_sparks));
    }

    void destroy() override {
        // Lets go of the inner clip before the base classes stop the ripple and remove the item.
        _sparks.reset();
        RippleBinding::destroy();
    }

private:
    std::shared_ptr<clips::MovieClip> _sparks;
};

} // namespace

WandTool::WandTool(tween::Tweens& tweens, assets::SoundAssets& snd)
    : ChainedItemTool(bindingsOf<Binding>(tweens), snd,
                      {[] { return std::make_shared<StarsFC>(); }}),
      _tweens(tweens) {
    _maxChainLength = MAX_CHAIN_LENGTH;
    setNewItemThreshold(NEW_ITEM_THRESHOLD);
}

std::shared_ptr<IChainItemBinding> WandTool::createBinding(int32_t id, ChainPtr chain) {
    auto made = ChainedItemTool::createBinding(id, std::move(chain));
    const auto binding = std::dynamic_pointer_cast<Binding>(made);
    // Without an item there is nothing to grow or spin, and the sound is left out too.
    if (!binding || !binding->item()) {
        return made;
    }
    // Growth changes the scale and the spin the rotation, so both can run at once.
    growItem(_tweens, binding->item(), GROW_SECONDS);
    binding->setColour(COLOURS[std::size_t(framework::Rnd::integer(int32_t(COLOURS.size()) - 1))]);
    binding->invoke();
    // Kept: overlapping plays sound together.
    playSound(SndId::WAND_TOOL, 0, false);
    return made;
}

} // namespace app
