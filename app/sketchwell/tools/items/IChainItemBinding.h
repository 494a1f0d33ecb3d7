#pragma once
// One live item of a chained item tool, as the tool and the other items of its chain know it.
// The binding keeps the item clip answering taps and running its animations and sounds while
// its tool stays current; the tool makes one binding per item it lays.
//
// A chain is the list of the bindings of one stroke, oldest first. Every binding of the stroke
// holds the same list, and the tool lists every live chain; a listed chain is never empty.

#include "platform/clips/MovieClip.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <vector>

namespace assets {
class SoundAssets;
}

namespace app {

class IChainItemBinding;

using Chain = std::vector<std::shared_ptr<IChainItemBinding>>;
using ChainPtr = std::shared_ptr<Chain>;

class IChainItemBinding {
public:
    virtual ~IChainItemBinding() = default;

    // Dispatched with the chain when this binding destroys its whole chain.
    virtual signals::Signal<const ChainPtr&>& onChainDestroy() = 0;
    // The item answers taps.
    virtual void enable() = 0;
    virtual void disable() = 0;
    // The item's action: its animation and sound.
    virtual void invoke() = 0;
    // Removes every item of the chain.
    virtual void destroyChain() = 0;
    // Removes this item.
    virtual void destroy() = 0;
    // Null once removed.
    virtual const std::shared_ptr<clips::MovieClip>& item() const = 0;
    virtual const ChainPtr& chain() const = 0;
    // Where the item plays its sounds; null until the tool sets it.
    virtual assets::SoundAssets* snd() const = 0;
    virtual void setSnd(assets::SoundAssets* snd) = 0;
};

} // namespace app
