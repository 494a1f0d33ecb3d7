/*
 * Turns a stroke's points into chains of live items. `start` and `update` decide when an item is
 * due and `createBinding` makes it, adds it to `_container` and links its chain to
 * `chain_destroy_handler`, which keeps `_chains` in step with removals. `_layer` shows the
 * container and outlasts the stroke until `flatten` bakes it, and `clear` empties the chains by
 * way of their bindings.
 */
#include "app/sketchwell/tools/items/ChainedItemTool.h"

#include "app/sketchwell/tools/items/ItemTweens.h"

#include "framework/assets/SoundAssets.h"
#include "framework/math/Rnd.h"
#include "platform/tween/Tweens.h"
#include "sketchwell/Sketchwell.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace app {

namespace {

constexpr const char* FX_GROUP = "fx";

// Toward zero, and held to the range of the type: a size that is huge or not a number gives a
// spacing that still compares sensibly.
int32_t truncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double LOWEST = double(std::numeric_limits<int32_t>::min());
    constexpr double HIGHEST = double(std::numeric_limits<int32_t>::max());
    return int32_t(std::clamp(std::trunc(value), LOWEST, HIGHEST));
}

double euclidean(const native::Point& a, const native::Point& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

// With no clip factories the last index is -1, which `createBinding` reads as having nothing to
// make.
ChainedItemTool::ChainedItemTool(BindingFactory bindingClass, assets::SoundAssets& snd,
                                 std::vector<ClipFactory> classes)
    : _container(std::make_shared<native::Sprite>()), _classes(std::move(classes)),
      _classesLastIndex(int32_t(_classes.size()) - 1), _bindingClass(std::move(bindingClass)),
      _snd(snd), _distance(&euclidean) {
    _layerOptions.interactive = true;
}

ChainedItemTool::~ChainedItemTool() {
    ChainedItemTool::clear();
    // The layer stays on the surface as an ordinary one.
    if (_layer) {
        _layer->setInteractive(false);
        _layer->exitEditMode(*_container);
    }
}

void ChainedItemTool::deactivate() {
    if (_input) {
        _input->deactivate();
    }
    _owner = nullptr;
}

void ChainedItemTool::setSize(double value) {
    BaseTool::setSize(value);
    // Recomputed from the unscaled spacing, so rounding never builds up: a spacing of 10 gives 2
    // at size 0.25, and 10 again back at size 1.
    setNewItemThreshold(_fakeNewItemThreshold);
}

void ChainedItemTool::setNewItemThreshold(int32_t value) {
    _fakeNewItemThreshold = value;
    _newItemThreshold = truncateToInt(double(value) * _size);
}

std::weak_ptr<sketchwell::Sketchwell> ChainedItemTool::ownerHandle() const {
    if (_owner == nullptr) {
        return {};
    }
    return std::static_pointer_cast<sketchwell::Sketchwell>(_owner->weak_from_this().lock());
}

bool ChainedItemTool::holdsLiveLayer() const {
    return _layer && !_layer->disposed();
}

void ChainedItemTool::start(int32_t id) {
    if (!_input) {
        return;
    }
    // The input changes its point in place: keep copies.
    _startPt = _input->getPoint(id);
    _latestItemStartPt = _startPt;
    // With no chain passed, this opens a new one. The item goes into the container whether or not
    // a layer is held yet.
    createBinding(id);
    // A layer kept from an earlier stroke is used again; one the surface has disposed is replaced
    // below.
    if (holdsLiveLayer()) {
        return;
    }
    _layer = invokeLayerFactory();
    if (!_layer) {
        return;
    }
    _layer->setInteractive(true);
    _layer->enterEditMode(_container);
}

void ChainedItemTool::update(int32_t id) {
    if (!_input || !_layer) {
        return;
    }
    const native::Point p = _input->getPoint(id);
    const bool hasPrevious = _prevX != 0 && _prevY != 0;
    // The first update only records its point. With a spacing of 10 and a start at (100, 100), an
    // update at (130, 100) lays nothing; the next at (135, 100) is 35 away, so an item is laid
    // there and distances are measured from it.
    if (hasPrevious && _distance(_latestItemStartPt, p) > double(_newItemThreshold)) {
        // If the newest item has been removed meanwhile, its binding has forgotten its chain, so
        // the stroke goes on in a new one.
        createBinding(id, _currentBinding ? _currentBinding->chain() : nullptr);
        _latestItemStartPt = p;
    }
    _prevX = p.x;
    _prevY = p.y;
}

void ChainedItemTool::end(int32_t, bool) {
    _prevX = 0;
    _prevY = 0;
}

std::shared_ptr<IChainItemBinding> ChainedItemTool::createBinding(int32_t id, ChainPtr chain) {
    if (!chain) {
        chain = std::make_shared<Chain>();
        _chains.push_back(chain);
    } else if (int32_t(chain->size()) >= std::max(_maxChainLength, int32_t(1))) {
        // With a cap of 20, the twenty-first item lands here. `flatten` bakes every live chain,
        // not just the full one, and lets go of the layer, so `start` takes a new one. `start`
        // passes no chain, so the nested call cannot reach this branch again.
        flatten();
        if (_owner != nullptr) {
            _owner->flattenDepth(_layerOptions.depth);
        }
        start(id);
        return nullptr;
    }
    const auto clip = _classesLastIndex < 0
                          ? nullptr
                          : _classes[std::size_t(framework::Rnd::integer(0, _classesLastIndex))]();
    // The factory also joins the binding to the chain, so if it makes none, a chain opened above
    // is still empty and has to be unlisted.
    auto binding = clip && _bindingClass ? _bindingClass(ownerHandle(), clip, chain) : nullptr;
    if (!binding) {
        // A listed chain is never empty.
        if (chain->empty()) {
            std::erase(_chains, chain);
        }
        return nullptr;
    }
    binding->setSnd(&_snd);
    binding->onChainDestroy().addOnce(this, &ChainedItemTool::chain_destroy_handler);
    _container->addChild(clip);
    // At the pointer, before the tool sets it up: tweens by relative values start from here.
    if (_input) {
        const native::Point& p = _input->getPoint(id);
        clip->setPosition(p.x, p.y);
    }
    _currentBinding = binding;
    return binding;
}

// One chain may be reported more than once while it is taken down; a chain already unlisted is
// simply not found.
void ChainedItemTool::chain_destroy_handler(const ChainPtr& chain) {
    std::erase(_chains, chain);
}

void ChainedItemTool::growItem(tween::Tweens& tweens, const std::shared_ptr<clips::MovieClip>& item,
                               double seconds) {
    item->setScale(_minSize * _size);
    // One target serves both axes, so the clip keeps its proportions. At size 2 with a range of
    // 0.5 to 1, it starts at scale 1 and settles between 1 and 2.
    const double target = framework::Rnd::real(_minSize, _maxSize) * _size;
    tween::TweenOptions options;
    options.ease = &tween::Ease::elasticOut;
    tweens.to(item, seconds, {ItemTweens::scaleX(*item, target), ItemTweens::scaleY(*item, target)},
              std::move(options));
}

void ChainedItemTool::playSound(std::string_view id, double delayMs, bool killPreviousChannel) {
    _snd.getGroup(FX_GROUP).play(std::string(id), delayMs, killPreviousChannel);
}

void ChainedItemTool::clear() {
    // The front is read afresh each turn because destroying a chain normally unlists it through
    // `chain_destroy_handler`. The check below drops a chain that is still listed, so the loop
    // always moves on.
    while (!_chains.empty()) {
        const ChainPtr chain = _chains.front();
        if (!chain->empty()) {
            const std::shared_ptr<IChainItemBinding> first = chain->front();
            first->destroyChain();
        }
        if (!_chains.empty() && _chains.front() == chain) {
            _chains.erase(_chains.begin());
        }
    }
    _chains = {};
}

void ChainedItemTool::flatten() {
    if (!_layer) {
        return;
    }
    _layer->setInteractive(false);
    // The bake has to come while the container is still in the layer and full; clearing first
    // would leave nothing to draw. The layer is let go last, so the next stroke asks for a new
    // one.
    _layer->draw();
    _layer->exitEditMode(*_container);
    clear();
    _layer.reset();
}

} // namespace app
