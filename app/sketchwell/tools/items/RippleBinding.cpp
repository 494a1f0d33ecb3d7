/*
 * Runs an item's action alone when it is invoked, or along its whole chain when it is tapped. A
 * tap disables the chain's ripple items, collects their actions in one timeline owned by the
 * tapped binding, and plays it. The timeline's completion is what enables the items again, so a
 * path that disables them must also reach play().
 */
#include "app/sketchwell/tools/items/RippleBinding.h"

#include "platform/tween/Tweens.h"

#include <algorithm>
#include <vector>

namespace app {

namespace {

std::shared_ptr<RippleBinding> asRipple(const std::shared_ptr<IChainItemBinding>& binding) {
    return std::dynamic_pointer_cast<RippleBinding>(binding);
}

} // namespace

RippleBinding::RippleBinding(tween::Tweens& tweens, std::weak_ptr<sketchwell::Sketchwell> owner,
                             std::shared_ptr<clips::MovieClip> item, ChainPtr chain)
    : BaseChainItemBinding(std::move(owner), std::move(item), std::move(chain)), _tweens(tweens) {}

void RippleBinding::invoke() {
    BaseChainItemBinding::invoke();
    // Checked after the base call because `getItemTwn` needs an item to aim the tween at.
    if (_item) {
        _tweens.play(getItemTwn());
    }
}

void RippleBinding::destroy() {
    if (_twn) {
        _twn->kill();
    }
    BaseChainItemBinding::destroy();
}

tween::TweenOptions RippleBinding::itemTwnOptions(tween::EaseFn ease) {
    tween::TweenOptions options;
    options.ease = ease;
    // The callback holds the binding weakly, so a waiting action does not keep a removed item's
    // binding alive.
    const std::weak_ptr<BaseChainItemBinding> weakSelf = weak_from_this();
    options.onStart = [weakSelf] {
        const auto self = std::static_pointer_cast<RippleBinding>(weakSelf.lock());
        if (self && self->_item) {
            self->onItemTwnStart();
        }
    };
    return options;
}

void RippleBinding::click_handler(const native::MouseEvent&) {
    if (!_chain || !_item) {
        return;
    }
    // The walk uses a copy, so its iterators stay valid even if the shared list changes meanwhile.
    const Chain chain = *_chain;
    const auto tapped = std::find_if(chain.begin(), chain.end(), [this](const auto& b) {
        return b.get() == static_cast<IChainItemBinding*>(this);
    });
    // Leaves before anything is disabled: without a timeline nothing would enable the items again.
    if (tapped == chain.end()) {
        return;
    }
    _twn.emplace(_tweens, tween::TimelineOptions{0.0, true});
    const std::weak_ptr<BaseChainItemBinding> weakSelf = weak_from_this();
    _twn->onComplete().add(signals::ListenerKey(this, 0), [weakSelf] {
        if (const auto self = std::static_pointer_cast<RippleBinding>(weakSelf.lock())) {
            self->onChainTweenComplete();
        }
    });
    disable();
    _twn->add(getItemTwn(), 0.0);
    if (chain.size() == 2) {
        // The other item follows once the tapped one has finished.
        const auto& other = tapped == chain.begin() ? chain.back() : chain.front();
        if (const auto ripple = asRipple(other)) {
            ripple->disable();
            _twn->add(ripple->getItemTwn());
        }
    } else {
        // In a chain of five with the third tapped, `before` collects items 1, 2 and `after` 4, 5.
        // Once `before` is reversed, items 2 and 4 start at 0.05 s, 1 and 5 at 0.1 s. A chain of
        // one leaves both lists empty and only the tapped item moves.
        std::vector<tween::TweenSpec> before;
        std::vector<tween::TweenSpec> after;
        for (auto it = chain.begin(); it != chain.end(); ++it) {
            const auto ripple = it == tapped ? nullptr : asRipple(*it);
            if (!ripple) {
                continue;
            }
            ripple->disable();
            (it < tapped ? before : after).push_back(ripple->getItemTwn());
        }
        // Both ways out from the tapped item.
        std::reverse(before.begin(), before.end());
        _twn->addStaggered(std::move(before), STAGGER, STAGGER);
        _twn->addStaggered(std::move(after), STAGGER, STAGGER);
    }
    _twn->play();
}

void RippleBinding::onChainTweenComplete() {
    if (_chain) {
        const Chain chain = *_chain;
        for (const auto& binding : chain) {
            binding->enable();
        }
    }
    // Reported even when the chain is gone.
    dispatchDrawEnded();
}

} // namespace app
