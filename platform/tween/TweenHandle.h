#pragma once
// A weak handle to a tween or delayed call that plays on its own: it can stop it, and tells
// whether it still runs. It never keeps it alive; once it has ended the handle does nothing.

#include "platform/tween/Animation.h"

#include <memory>

namespace tween {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Animation> node) : _node(std::move(node)) {}

    // Stops it where it is, with no further values or callbacks. Harmless when it has ended.
    void kill() {
        if (auto node = _node.lock()) {
            node->kill();
        }
    }
    // Waiting for its start or running; false once complete, killed or taken over entirely.
    bool isActive() const {
        auto node = _node.lock();
        return node && node->isActive();
    }

private:
    std::weak_ptr<Animation> _node;
};

} // namespace tween
