#pragma once
// What every live item of a chained item tool shares. The tool makes one binding per item it
// lays (through `create`): the binding caches the item as a bitmap, joins its chain and starts
// answering taps. Taps arrive as the item's "click" and go to `click_handler`, which each tool's
// binding overrides. Its actions report to the drawing surface that owns the picture: an
// `invoke` as a draw start, every removal as a draw end.
//
// Removal: `destroy` takes one item out of its chain and off the canvas, and hands over to
// `destroyChain` when it was the last one; `destroyChain` removes the whole chain. A binding
// that is removed again only reports another draw end.
//
// The chain holds its bindings; a removed binding forgets its chain and its item, so nothing
// holds it any more but the tweens that may still be finishing on it.

#include "app/sketchwell/tools/items/IChainItemBinding.h"

#include "platform/native/MouseEvent.h"

#include <memory>
#include <string_view>
#include <utility>

namespace sketchwell {
class Sketchwell;
}

namespace app {

class BaseChainItemBinding : public IChainItemBinding,
                             public std::enable_shared_from_this<BaseChainItemBinding> {
public:
    // Makes a binding of type T, which then joins the end of its chain and is enabled.
    template <typename T, typename... Args> static std::shared_ptr<T> create(Args&&... args) {
        auto binding = std::make_shared<T>(std::forward<Args>(args)...);
        binding->join();
        return binding;
    }

    // Use `create`: a binding can only join its chain once it is shared. The owner is held
    // weakly, since a binding may finish its animations after the surface has gone.
    BaseChainItemBinding(std::weak_ptr<sketchwell::Sketchwell> owner,
                         std::shared_ptr<clips::MovieClip> item, ChainPtr chain);
    ~BaseChainItemBinding() override;
    BaseChainItemBinding(const BaseChainItemBinding&) = delete;
    BaseChainItemBinding& operator=(const BaseChainItemBinding&) = delete;

    signals::Signal<const ChainPtr&>& onChainDestroy() override { return _onChainDestroy; }
    void enable() override;
    void disable() override;
    // Reports a draw start to the owner; every binding that overrides it does so too.
    void invoke() override;
    void destroyChain() override;
    void destroy() override;
    const std::shared_ptr<clips::MovieClip>& item() const override { return _item; }
    const ChainPtr& chain() const override { return _chain; }
    assets::SoundAssets* snd() const override { return _snd; }
    void setSnd(assets::SoundAssets* snd) override { _snd = snd; }

    bool isEnabled() const { return _isEnabled; }

protected:
    // The tap hook: a "click" on the item while the binding is enabled.
    virtual void click_handler(const native::MouseEvent&) {}
    // Disables, takes the item out of its parent and forgets it.
    void safeRemoveItem();
    // Plays a sound of the group "fx"; nothing before the tool has given the sound assets.
    void playSound(std::string_view id, double delayMs, bool killPreviousChannel) const;
    void dispatchDrawEnded() const;

    assets::SoundAssets* _snd = nullptr;
    std::shared_ptr<clips::MovieClip> _item;
    ChainPtr _chain;
    std::weak_ptr<sketchwell::Sketchwell> _owner;
    signals::Signal<const ChainPtr&> _onChainDestroy;

private:
    void join();
    void leaveChain();
    void item_click_handler(const native::MouseEvent& event);

    bool _isEnabled = false;
    signals::Connection _itemClick;
};

} // namespace app
