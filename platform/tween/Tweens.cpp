/*
 * Drives tweens, delayed calls and timelines from one list of top-level entries, each either
 * owning its node or only watching a timeline held elsewhere. New entries go straight into _top,
 * or into _pending while an advance is running, and settle merges the two once the outermost
 * advance ends. Each advance adds to the elapsed time, then renders the active, unpaused nodes
 * that have no parent. Killing by target and taking over search both lists, down into nested
 * timelines.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/DelayedCall.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/TimelineNode.h"

#include <algorithm>
#include <cmath>

namespace tween {

namespace {

template <typename Visit> void visitTweensIn(Animation& node, Visit& visit) {
    if (PropertyTween* tween = node.asPropertyTween()) {
        visit(*tween);
        return;
    }
    if (TimelineNode* timeline = node.asTimeline()) {
        timeline->forEachChild([&](Animation& child) { visitTweensIn(child, visit); });
    }
}

// Recurses through nested timelines, so the children are detached along with the timeline itself.
void detachAll(Animation& node) {
    node.detachFromEngine();
    if (TimelineNode* timeline = node.asTimeline()) {
        timeline->forEachChild([](Animation& child) { detachAll(child); });
    }
}

} // namespace

Tweens::~Tweens() {
    // Timelines outlive the engine when their holders do; cut them loose so that they never
    // reach back into it.
    for (const auto* list : {&_top, &_pending}) {
        for (const TopLevel& entry : *list) {
            // Owned entries leave held empty, so the lock passes over them.
            if (auto node = entry.held.lock()) {
                detachAll(*node);
            }
        }
    }
}

TweenHandle Tweens::play(TweenSpec spec) {
    auto node = std::make_shared<PropertyTween>(this, std::move(spec));
    // At time 2.0 with a delay of 0.5 the anchor is 2.5.
    node->setAnchor(time() + node->delay());
    TweenHandle handle(node);
    adopt(node);
    if (node->delay() == 0.0) {
        // Starts now, not at the next tick: it takes over at once from the tween it replaces,
        // and a tween of no duration is simply a set.
        node->render(0.0, false);
    }
    return handle;
}

TweenHandle Tweens::delayedCall(double seconds, std::function<void()> call) {
    auto node = std::make_shared<DelayedCall>(this, seconds, std::move(call));
    node->setAnchor(time() + node->delay());
    TweenHandle handle(node);
    adopt(std::move(node));
    return handle;
}

void Tweens::adopt(std::shared_ptr<Animation> node) {
    (_depth > 0 ? _pending : _top).push_back(TopLevel{std::move(node), {}});
}

void Tweens::hold(const std::shared_ptr<Animation>& timeline) {
    (_depth > 0 ? _pending : _top).push_back(TopLevel{nullptr, timeline});
}

template <typename Visit> void Tweens::forEachTween(Visit&& visit) {
    for (const auto* list : {&_top, &_pending}) {
        for (const TopLevel& entry : *list) {
            std::shared_ptr<Animation> node = entry.owned ? entry.owned : entry.held.lock();
            // A timeline placed in another can keep its own entry until the next settle; it is
            // reached through its parent, so visiting it here too would count it twice.
            if (node && node->parentOrNull() == nullptr) {
                visitTweensIn(*node, visit);
            }
        }
    }
}

void Tweens::killTweensOf(const Target& target) {
    // A null key would match every tween whose own key is null.
    if (target.key() == nullptr) {
        return;
    }
    forEachTween([&](PropertyTween& tween) {
        if (tween.targetKey() == target.key()) {
            tween.kill();
        }
    });
}

void Tweens::takeOver(const PropertyTween& newcomer) {
    forEachTween([&](PropertyTween& tween) {
        if (&tween != &newcomer && tween.targetKey() == newcomer.targetKey() && tween.isRunning()) {
            tween.yieldTo(newcomer);
        }
    });
}

void Tweens::advance(double elapsedMs) {
    // The negated comparison also turns away NaN, which would spoil the running total for good.
    if (_isPaused || !(elapsedMs >= 0.0) || !std::isfinite(elapsedMs)) {
        return;
    }
    _elapsedMs += elapsedMs;
    // Read once, so the whole pass shows one instant even if a callback advances the engine again.
    const double now = time();
    ++_depth;
    // By index: additions wait in _pending, so the list keeps its shape while callbacks run.
    for (std::size_t i = 0; i < _top.size(); ++i) {
        // A raw pointer will do for an owned node: nothing leaves _top before settle.
        Animation* node = _top[i].owned.get();
        std::shared_ptr<Animation> lock; // keeps a held timeline alive if its holder drops it now
        if (node == nullptr) {
            lock = _top[i].held.lock();
            node = lock.get();
        }
        if (node != nullptr && node->parentOrNull() == nullptr && node->isActive() &&
            !node->isPaused()) {
            node->render(node->localTimeAt(now), false);
        }
    }
    // A nested advance must not settle, as the outer loop is still indexing _top.
    if (--_depth == 0) {
        settle();
    }
}

bool Tweens::isAnimating() const {
    if (_isPaused) {
        return false;
    }
    // Entries wait here only during an advance, so this answers a callback that asks after adding
    // something.
    if (!_pending.empty()) {
        return true;
    }
    return std::any_of(_top.begin(), _top.end(), [](const TopLevel& entry) {
        const std::shared_ptr<Animation> held = entry.owned ? nullptr : entry.held.lock();
        const Animation* node = entry.owned ? entry.owned.get() : held.get();
        return node != nullptr && node->parentOrNull() == nullptr && node->isActive() &&
               !node->isPaused();
    });
}

void Tweens::settle() {
    std::erase_if(_top, [](const TopLevel& entry) {
        if (entry.owned) {
            // An ended tween or call goes, while an ended timeline stays below so that it can play
            // again.
            return !entry.owned->isActive();
        }
        auto node = entry.held.lock();
        return !node || node->isKilled() || node->parentOrNull() != nullptr;
    });
    for (TopLevel& entry : _pending) {
        _top.push_back(std::move(entry));
    }
    _pending.clear();
}

} // namespace tween
