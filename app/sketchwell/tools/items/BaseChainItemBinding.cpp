/*
 * Carries a live item from joining its chain to its removal. `enable` and `disable` switch its
 * taps, while `destroy` and `destroyChain` call each other to take down one item or all of them.
 * The chain is a list shared by its bindings, so each removal edits what the others see, and local
 * shared pointers keep a binding alive while it erases itself.
 */
#include "app/sketchwell/tools/items/BaseChainItemBinding.h"

#include "framework/assets/SoundAssets.h"
#include "sketchwell/Sketchwell.h"

#include <algorithm>
#include <string>

namespace app {

namespace {

constexpr const char* FX_GROUP = "fx";

} // namespace

BaseChainItemBinding::BaseChainItemBinding(std::weak_ptr<sketchwell::Sketchwell> owner,
                                           std::shared_ptr<clips::MovieClip> item, ChainPtr chain)
    : _item(std::move(item)), _chain(std::move(chain)), _owner(std::move(owner)) {
    if (_item) {
        _item->setCacheAsBitmap(true);
    }
}

BaseChainItemBinding::~BaseChainItemBinding() {
    // The item may outlive its binding in a container: it shows no button any more.
    disable();
}

void BaseChainItemBinding::join() {
    if (_chain) {
        // Needs a shared pointer that already owns this binding, so it cannot happen in the
        // constructor.
        _chain->push_back(shared_from_this());
    }
    enable();
}

void BaseChainItemBinding::enable() {
    if (!_item) {
        return;
    }
    _isEnabled = true;
    _item->setButtonMode(true);
    _itemClick = _item->onClick().connect(this, &BaseChainItemBinding::item_click_handler);
}

void BaseChainItemBinding::disable() {
    _isEnabled = false;
    _itemClick.disconnect();
    if (_item) {
        _item->setButtonMode(false);
    }
}

void BaseChainItemBinding::item_click_handler(const native::MouseEvent& event) {
    // A tap may end with this binding's removal: it lives until its handler is done.
    const auto keepAlive = weak_from_this().lock();
    click_handler(event);
}

void BaseChainItemBinding::invoke() {
    if (const auto owner = _owner.lock()) {
        owner->onDrawStarted().dispatch();
    }
}

void BaseChainItemBinding::dispatchDrawEnded() const {
    if (const auto owner = _owner.lock()) {
        owner->onDrawEnded().dispatch();
    }
}

void BaseChainItemBinding::leaveChain() {
    if (!_chain) {
        return;
    }
    // Matches by identity, so leaving a second time erases nothing. This may drop the last
    // reference, which is why callers hold `keepAlive`.
    std::erase_if(*_chain, [this](const std::shared_ptr<IChainItemBinding>& b) {
        return b.get() == static_cast<IChainItemBinding*>(this);
    });
}

void BaseChainItemBinding::destroy() {
    // The chain may hold the last reference to this binding.
    const auto keepAlive = weak_from_this().lock();
    if (_chain) {
        const ChainPtr chain = _chain;
        leaveChain();
        // In a chain of three, the first two removals skip this and only remove their own item.
        // The third empties the list and goes through `destroyChain`, which calls `destroy` again
        // to remove the item, so the last item reports two draw ends.
        if (chain->empty()) {
            destroyChain();
            return;
        }
    }
    safeRemoveItem();
    _chain.reset();
    _onChainDestroy.removeAll();
    dispatchDrawEnded();
}

void BaseChainItemBinding::destroyChain() {
    const auto keepAlive = weak_from_this().lock();
    const ChainPtr chain = _chain;
    _onChainDestroy.dispatch(chain);
    // Leaves before the loop, so the loop meets only the other bindings. With A, B and C, called
    // on A: B goes alone, then C finds the list empty and dispatches its own `onChainDestroy` for
    // the same chain, so listeners must accept a repeat.
    leaveChain();
    while (chain && !chain->empty()) {
        const std::shared_ptr<IChainItemBinding> first = chain->front();
        first->destroy();
        // A binding that did not leave (one of some other chain) must not hold the loop.
        if (!chain->empty() && chain->front() == first) {
            chain->erase(chain->begin());
        }
    }
    // Must be forgotten before `destroy`: with the empty chain still set, `destroy` would come
    // straight back here without end.
    _chain.reset();
    destroy();
    dispatchDrawEnded();
}

void BaseChainItemBinding::safeRemoveItem() {
    // Comes before the item is forgotten, since `disable` needs it to switch the button mode off.
    disable();
    if (_item) {
        _item->removeFromParent();
    }
    _item.reset();
}

void BaseChainItemBinding::playSound(std::string_view id, double delayMs,
                                     bool killPreviousChannel) const {
    if (_snd != nullptr) {
        _snd->getGroup(FX_GROUP).play(std::string(id), delayMs, killPreviousChannel);
    }
}

} // namespace app
