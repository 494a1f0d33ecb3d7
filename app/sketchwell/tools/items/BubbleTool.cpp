/*
 * Lays bubbles through the chained item base and limits how many wait to be popped. The count
 * rises when `createBinding` has set up a bubble and falls when that bubble reports the start of
 * its pop, whether a tap or the limit caused it. A popping bubble stays in its chain until its
 * tween ends, so the count and the chain sizes can differ.
 */
#include "app/sketchwell/tools/items/BubbleTool.h"

#include "app/sketchwell/tools/items/ItemTweens.h"

#include "app/assets/clips/tools/Bubble01FC.h"
#include "app/assets/clips/tools/Bubble02FC.h"
#include "app/assets/clips/tools/Bubble03FC.h"
#include "app/assets/clips/tools/Bubble04FC.h"
#include "app/assets/clips/tools/Bubble05FC.h"
#include "app/model/ids/SndId.h"
#include "platform/tween/Tweens.h"

namespace app {

namespace {

class Binding : public BaseChainItemBinding {
public:
    // `_movie` is taken from the base's `_item`, as the parameter has already been moved from.
    Binding(tween::Tweens& tweens, std::weak_ptr<sketchwell::Sketchwell> owner,
            std::shared_ptr<clips::MovieClip> item, ChainPtr chain)
        : BaseChainItemBinding(std::move(owner), std::move(item), std::move(chain)),
          _tweens(tweens), _movie(_item) {
        if (_movie) {
            _movie->gotoAndStop(1);
        }
    }

    // The pop, once.
    void invoke() override {
        if (_invoked) {
            return;
        }
        BaseChainItemBinding::invoke();
        // Set before the dispatch, so that a listener looking for a waiting bubble does not find
        // this one again.
        _invoked = true;
        _onInvoked.dispatch(*this);
        if (!_movie) {
            return;
        }
        // The tween holds the bubble until the pop's end, so that its end also comes to a
        // bubble that a flatten has taken away meanwhile.
        tween::TweenOptions options;
        const auto self = std::static_pointer_cast<Binding>(shared_from_this());
        options.onComplete = [self] { self->destroy(); };
        _tweens.play(ItemTweens::playToLastFrame(_movie, std::move(options), true));
        playSound(SndId::TOOL_BUBBLES_POP, 0, false);
    }

    // May run more than once: for the last bubble of a chain the base comes back here, and a pop
    // that finishes after a flatten does so too. Listeners are dropped without a report, so a
    // bubble removed while waiting does not lower the tool's count itself.
    void destroy() override {
        _movie.reset();
        _onInvoked.removeAll();
        BaseChainItemBinding::destroy();
    }

    bool invoked() const { return _invoked; }
    // Dispatched with the binding when the bubble starts to pop.
    signals::Signal<IChainItemBinding&>& onInvoked() { return _onInvoked; }

protected:
    void click_handler(const native::MouseEvent&) override { invoke(); }

private:
    tween::Tweens& _tweens;
    std::shared_ptr<clips::MovieClip> _movie;
    bool _invoked = false;
    signals::Signal<IChainItemBinding&> _onInvoked;
};

template <typename Clip> ClipFactory bubble() {
    return [] { return std::make_shared<Clip>(); };
}

} // namespace

BubbleTool::BubbleTool(tween::Tweens& tweens, assets::SoundAssets& snd)
    : ChainedItemTool(bindingsOf<Binding>(tweens), snd,
                      {bubble<Bubble01FC>(), bubble<Bubble02FC>(), bubble<Bubble03FC>(),
                       bubble<Bubble04FC>(), bubble<Bubble05FC>()}),
      _tweens(tweens) {
    // The spacing follows the size: 150 at size 1, 75 at size 0.5.
    setNewItemThreshold(NEW_ITEM_THRESHOLD);
}

void BubbleTool::clear() {
    ChainedItemTool::clear();
    // Bubbles destroyed by the base's `clear` do not report a pop, so the count has to be reset by
    // hand.
    _bindingCount = 0;
}

std::shared_ptr<IChainItemBinding> BubbleTool::createBinding(int32_t id, ChainPtr chain) {
    auto made = ChainedItemTool::createBinding(id, std::move(chain));
    const auto binding = std::dynamic_pointer_cast<Binding>(made);
    // Null also comes back after a full chain was flattened. The nested `start` has then set up
    // and counted the new bubble, so nothing may be repeated here.
    if (!binding || !binding->item()) {
        return made;
    }
    playSound(SndId::TOOL_BUBBLES_CREATE, 0, false);
    binding->onInvoked().addOnce(this, &BubbleTool::binding_invoked_handler);
    const auto& item = binding->item();
    growItem(_tweens, item, GROW_SECONDS);
    tween::TweenOptions sink;
    sink.ease = &tween::Ease::elasticOut;
    _tweens.to(item, SINK_SECONDS, {ItemTweens::y(*item, SINK_DISTANCE, true)}, std::move(sink));
    // With 14 waiting, the new bubble makes 15, the oldest pops, and its report brings the count
    // back to 14.
    if (++_bindingCount >= _maxBindings) {
        invokeOldestWaiting();
    }
    return made;
}

// Goes through copies of both lists, as `invoke` runs listeners and must not disturb the
// iteration. Bubbles already popping are still listed and are passed over.
void BubbleTool::invokeOldestWaiting() {
    const std::vector<ChainPtr> chains = _chains;
    for (const ChainPtr& chain : chains) {
        const Chain bindings = *chain;
        for (const auto& item : bindings) {
            const auto binding = std::dynamic_pointer_cast<Binding>(item);
            if (binding && !binding->invoked()) {
                binding->invoke();
                return;
            }
        }
    }
}

void BubbleTool::binding_invoked_handler(IChainItemBinding&) {
    --_bindingCount;
}

} // namespace app
