/*
 * Every landing of a splat goes through invoke: setUpNew calls it for a new splat and
 * click_handler for a tapped one. It rolls a new angle and shape, then starts the spring, the
 * splash and the sound together. The item stays disabled until the spring's completion enables it
 * again.
 */
#include "app/sketchwell/tools/items/SplatBinding.h"

#include "app/sketchwell/tools/items/ItemTweens.h"

#include "framework/math/Rnd.h"
#include "platform/tween/Tweens.h"

namespace app {

namespace {

constexpr const char* SPLASH = "splash";
constexpr int32_t FULL_TURN = 360;

} // namespace

SplatBinding::SplatBinding(tween::Tweens& tweens, std::weak_ptr<sketchwell::Sketchwell> owner,
                           std::shared_ptr<clips::MovieClip> item, ChainPtr chain)
    : BaseChainItemBinding(std::move(owner), std::move(item), std::move(chain)), _tweens(tweens) {
    // Picked once per binding, so a splat repeats the same sound at every landing.
    _sndId = SND_IDS[std::size_t(framework::Rnd::integer(int32_t(SND_IDS.size()) - 1))];
    if (!_item) {
        return;
    }
    _item->gotoAndStop(1);
    _splash = _item->getClipByName(SPLASH);
    if (_splash) {
        _splash->setCacheAsBitmap(true);
    }
}

void SplatBinding::click_handler(const native::MouseEvent&) {
    invoke();
}

void SplatBinding::setUpNew(IChainItemBinding* made, double minSize, double maxSize, double size) {
    if (made == nullptr || !made->item()) {
        return;
    }
    // The scale has to be set before invoke, which takes the item's current scale as the spring's
    // end.
    made->item()->setScale(framework::Rnd::real(minSize, maxSize) * size);
    made->invoke();
}

void SplatBinding::invoke() {
    BaseChainItemBinding::invoke();
    if (!_item) {
        return;
    }
    disable();
    _item->setRotation(double(framework::Rnd::integer(FULL_TURN)));
    _item->gotoAndStop(framework::Rnd::integer(1, _item->totalFrames()));
    tintSplash(_item->currentFrame());
    const double r = kick();

    tween::TweenOptions spring;
    spring.ease = &tween::Ease::elasticOut;
    // Weak, because the completion may come after the binding is gone; it then does nothing.
    const std::weak_ptr<BaseChainItemBinding> weakSelf = weak_from_this();
    spring.onComplete = [weakSelf] {
        if (const auto self = weakSelf.lock()) {
            self->enable();
        }
    };
    clips::MovieClip& item = *_item;
    // The given scales are the start and the current ones the end: at scale 0.8, a kick of 0.3
    // starts at 0.5, and a kick of 1.5 at -0.7, mirrored.
    _tweens.from(
        _item, springSeconds(),
        {ItemTweens::scaleX(item, item.scaleX() - r), ItemTweens::scaleY(item, item.scaleY() - r)},
        std::move(spring));
    if (_splash) {
        _tweens.play(ItemTweens::playToLastFrame(_splash));
    }
    playSound(_sndId, SOUND_DELAY_MS, true);
}

void SplatBinding::destroy() {
    _splash.reset();
    BaseChainItemBinding::destroy();
}

} // namespace app
