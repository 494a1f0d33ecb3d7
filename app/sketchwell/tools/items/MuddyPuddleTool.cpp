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
    if (!made || !made->item()) {
        return made;
    }
    made->item()->setScale(framework::Rnd::real(_minSize, _maxSize) * _size);
    made->invoke();
    return made;
}

} // namespace app
