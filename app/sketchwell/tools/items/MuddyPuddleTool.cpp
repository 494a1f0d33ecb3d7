/*
 * Supplies the puddle's own numbers to the shared splat binding and has each newly made binding
 * scaled and landed before the tool gets it back.
 */
#include "app/sketchwell/tools/items/MuddyPuddleTool.h"

#include "app/sketchwell/tools/items/SplatBinding.h"

#include "app/assets/clips/tools/MudSplatFC.h"
#include "framework/math/Rnd.h"

namespace app {

namespace {

class Binding : public SplatBinding {
public:
    using SplatBinding::SplatBinding;

protected:
    // A draw of 0.4 lets a splat of scale 1 spring from 0.6.
    double kick() override { return framework::Rnd::real(1); }
    double springSeconds() const override { return MuddyPuddleTool::SPRING_SECONDS; }
};

} // namespace

MuddyPuddleTool::MuddyPuddleTool(tween::Tweens& tweens, assets::SoundAssets& snd)
    : ChainedItemTool(bindingsOf<Binding>(tweens), snd,
                      {[] { return std::make_shared<MudSplatFC>(); }}) {
    setNewItemThreshold(NEW_ITEM_THRESHOLD);
}

std::shared_ptr<IChainItemBinding> MuddyPuddleTool::createBinding(int32_t id, ChainPtr chain) {
    auto made = ChainedItemTool::createBinding(id, std::move(chain));
    // Comes after the base call, which makes the item that is scaled here.
    SplatBinding::setUpNew(made.get(), _minSize, _maxSize, _size);
    return made;
}

} // namespace app
