/*
 * Gives the shared splat binding a stronger kick, a shorter spring and a splash colour tied to the
 * shape drawn. The tool lands each new splat as soon as its binding is made.
 */
#include "app/sketchwell/tools/items/SpaceHopperTool.h"

#include "app/sketchwell/tools/items/SplatBinding.h"

#include "app/assets/clips/tools/SplatFC.h"
#include "framework/math/Rnd.h"
#include "platform/native/ColorTransform.h"

namespace app {

namespace {

class Binding : public SplatBinding {
public:
    using SplatBinding::SplatBinding;

protected:
    // A splat of scale 0.8 with a kick of 1.5 starts at -0.7.
    double kick() override { return framework::Rnd::real(1, 2); }
    double springSeconds() const override { return SpaceHopperTool::SPRING_SECONDS; }
    void tintSplash(int frame) override {
        const auto& colours = SpaceHopperTool::COLOURS;
        // Frames count from 1 and the array from 0, so frame 3 takes `COLOURS[2]`. A frame past
        // the seventh leaves the splash's tint as it was.
        if (_splash && frame >= 1 && frame <= int(colours.size())) {
            _splash->setColorTransform(
                native::ColorTransform::tint(colours[std::size_t(frame - 1)]));
        }
    }
};

} // namespace

SpaceHopperTool::SpaceHopperTool(tween::Tweens& tweens, assets::SoundAssets& snd)
    : ChainedItemTool(bindingsOf<Binding>(tweens), snd,
                      {[] { return std::make_shared<SplatFC>(); }}) {
    setNewItemThreshold(NEW_ITEM_THRESHOLD);
}

std::shared_ptr<IChainItemBinding> SpaceHopperTool::createBinding(int32_t id, ChainPtr chain) {
    auto made = ChainedItemTool::createBinding(id, std::move(chain));
    SplatBinding::setUpNew(made.get(), _minSize, _maxSize, _size);
    return made;
}

} // namespace app
