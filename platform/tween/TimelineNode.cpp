/*
 * Keeps children sorted by anchor and brings each living one to the node's time at a render.
 * Children added during a render wait in a second list, so the index loop never sees its vector
 * shift; the outermost render merges them when it ends. The total duration counts both lists.
 */
#include "platform/tween/TimelineNode.h"

#include <algorithm>

namespace tween {

double TimelineNode::totalDuration() const {
    double end = 0.0;
    forEachChild([&](const Animation& child) {
        // A child anchored at 2 that lasts 3 ends at 5; without children the total is 0.
        end = std::max(end, child.anchor() + child.totalDuration());
    });
    return end;
}

void TimelineNode::add(std::shared_ptr<Animation> child, double at) {
    child->place(this, at + child->delay());
    if (_depth > 0) {
        _pending.push_back(std::move(child));
        return;
    }
    insertSorted(std::move(child));
}

void TimelineNode::insertSorted(std::shared_ptr<Animation> child) {
    // upper_bound lands behind equal anchors, which keeps them in the order added.
    auto at = std::upper_bound(_children.begin(), _children.end(), child->anchor(),
                               [](double anchor, const auto& c) { return anchor < c->anchor(); });
    _children.insert(at, std::move(child));
}

void TimelineNode::settle() {
    for (auto& child : _pending) {
        insertSorted(std::move(child));
    }
    _pending.clear();
}

void TimelineNode::render(double time, bool suppressEvents) {
    if (isKilled()) {
        return;
    }
    const std::optional<Step> step = stepTo(time);
    if (!step) {
        return;
    }
    const unsigned serial = apply(*step);
    // Children see the unclamped time, so a rewind before this timeline's start puts every
    // child before its own start too.
    ++_depth;
    const std::size_t n = _children.size();
    for (std::size_t k = 0; k < n; ++k) {
        Animation& child = *_children[step->isForward ? k : n - 1 - k];
        if (!child.isKilled()) {
            child.render(time - child.anchor(), suppressEvents);
        }
        // A callback may have moved or killed this timeline; the remaining children must not be
        // set to the outdated time.
        if (isInterrupted(serial)) {
            break;
        }
    }
    if (--_depth == 0) {
        settle();
    }
    if (isInterrupted(serial) || suppressEvents) {
        return;
    }
    // The total is computed afresh here, so a child that a callback appended past the old end
    // holds back completion.
    if (step->isForward && step->time >= totalDuration()) {
        onComplete.dispatch();
    } else if (!step->isForward && step->isBefore) {
        onReverseComplete.dispatch();
    }
}

} // namespace tween
