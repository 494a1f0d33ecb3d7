#pragma once
// The base of the tools that lay live items instead of paint (stars, notes, bubbles, splats).
// The surface reports a stroke as a start, updates and an end; the tool puts an item at the
// start and one more each time the finger has moved farther than the item spacing from the
// newest item. The items of one stroke form a chain; each item is a binding of the tool's own
// kind (`_bindingClass`), made with one of the tool's clips picked at random, and each tool
// sets its new items up in its override of `createBinding`.
//
// The flow:
// 1. the first stroke takes an interactive layer from the surface: its bitmap is hidden, it
//    takes pointer input, and the tool's container of live items lies in it;
// 2. the items animate and answer taps (a touch on an item never reaches the surface's pad, so
//    it starts no stroke); the layer stays held from stroke to stroke, and while the tool is
//    deactivated;
// 3. before the tool is replaced the canvas calls `flatten`: the items are baked into the
//    layer's bitmap as they show at that moment and dropped, and the layer becomes an ordinary
//    one. A chain that reaches its cap is flattened the same way mid-stroke, and the stroke goes
//    on with a new chain on a new layer.
//
// The tool owns its chains; `clear` removes every item without baking.

#include "app/sketchwell/tools/ClipFactory.h"
#include "app/sketchwell/tools/items/BaseChainItemBinding.h"
#include "app/sketchwell/tools/items/IJustInTimeFlattenTool.h"

#include "platform/native/Sprite.h"
#include "sketchwell/tools/BaseTool.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace tween {
class Tweens;
}

namespace app {

class ChainedItemTool : public sketchwell::BaseTool, public IJustInTimeFlattenTool {
public:
    // Makes one binding for a new item clip in a chain; `create` of BaseChainItemBinding joins
    // it to the chain.
    using BindingFactory = std::function<std::shared_ptr<BaseChainItemBinding>(
        std::weak_ptr<sketchwell::Sketchwell> owner, std::shared_ptr<clips::MovieClip> item,
        const ChainPtr& chain)>;

    // The factory of a tool whose bindings take the tween engine besides the surface, the item
    // and its chain. `tweens` outlives the tool.
    template <typename Binding> static BindingFactory bindingsOf(tween::Tweens& tweens) {
        return [&tweens](std::weak_ptr<sketchwell::Sketchwell> owner,
                         std::shared_ptr<clips::MovieClip> item, const ChainPtr& chain) {
            return BaseChainItemBinding::create<Binding>(tweens, std::move(owner), std::move(item),
                                                         chain);
        };
    }

    static constexpr int32_t DEFAULT_NEW_ITEM_THRESHOLD = 10;
    static constexpr double DEFAULT_MIN_SIZE = 0.5;
    static constexpr double DEFAULT_MAX_SIZE = 1;
    static constexpr int32_t DEFAULT_MAX_CHAIN_LENGTH = 20;

    // `snd` outlives the tool; every binding plays its sounds there.
    ChainedItemTool(BindingFactory bindingClass, assets::SoundAssets& snd,
                    std::vector<ClipFactory> classes);
    // Removes every live item without baking.
    ~ChainedItemTool() override;

    // Stops the input and forgets the surface, but keeps the held layer and every live item:
    // the next activation goes on with them.
    void deactivate() override;
    // Recomputes the effective item spacing.
    void setSize(double value) override;

    // Removes every live item without baking; a held layer stays held.
    virtual void clear();
    void flatten() override;

    // The item spacing as set (for size 1); the effective spacing is that times the size,
    // truncated toward zero.
    int32_t newItemThreshold() const { return _fakeNewItemThreshold; }
    void setNewItemThreshold(int32_t value);
    int32_t effectiveNewItemThreshold() const { return _newItemThreshold; }
    // The range of a new item's scale factor, times the size.
    double minSize() const { return _minSize; }
    void setMinSize(double value) { _minSize = value; }
    double maxSize() const { return _maxSize; }
    void setMaxSize(double value) { _maxSize = value; }
    int32_t maxChainLength() const { return _maxChainLength; }

    // Every live chain, oldest first.
    const std::vector<ChainPtr>& chains() const { return _chains; }
    // Holds every live item, later items on top.
    const std::shared_ptr<native::Sprite>& container() const { return _container; }

protected:
    void start(int32_t id) override;
    void update(int32_t id) override;
    void end(int32_t id, bool isLastPoint) override;
    // Makes one item, placed at the pointer's current point, in `chain` (a new chain when null),
    // and returns its binding. Returns null when nothing was made for that chain: a full chain is
    // flattened instead and the stroke goes on in a new chain, whose first item has been made
    // and set up by then. Tools override it to set their new items up.
    virtual std::shared_ptr<IChainItemBinding> createBinding(int32_t id, ChainPtr chain = nullptr);
    void chain_destroy_handler(const ChainPtr& chain);
    // Sets both scales of a new item to the smallest factor and tweens them, with an elastic
    // ease, to a random factor of the range (both times the size).
    void growItem(tween::Tweens& tweens, const std::shared_ptr<clips::MovieClip>& item,
                  double seconds);
    // Plays a sound of the group "fx".
    void playSound(std::string_view id, double delayMs, bool killPreviousChannel);

    std::shared_ptr<native::Sprite> _container;
    native::Point _startPt;
    native::Point _latestItemStartPt;
    // 0 in either coordinate: the stroke has no previous point yet.
    double _prevX = 0;
    double _prevY = 0;
    int32_t _fakeNewItemThreshold = DEFAULT_NEW_ITEM_THRESHOLD;
    int32_t _newItemThreshold = DEFAULT_NEW_ITEM_THRESHOLD;
    std::vector<ClipFactory> _classes;
    int32_t _classesLastIndex = -1;
    double _minSize = DEFAULT_MIN_SIZE;
    double _maxSize = DEFAULT_MAX_SIZE;
    int32_t _maxChainLength = DEFAULT_MAX_CHAIN_LENGTH;
    BindingFactory _bindingClass;
    std::shared_ptr<IChainItemBinding> _currentBinding;
    assets::SoundAssets& _snd;
    std::function<double(const native::Point&, const native::Point&)> _distance;
    std::vector<ChainPtr> _chains;

private:
    std::weak_ptr<sketchwell::Sketchwell> ownerHandle() const;
    // The held layer, or null when there is none or the surface has disposed it.
    bool holdsLiveLayer() const;
};

} // namespace app
