#pragma once
// What a tween animates, held weakly.
//
// A target is an identity (to find the tweens of one object: takeover, killTweensOf) and a weak
// liveness handle: once the object is gone its tweens end quietly, calling neither setters nor
// callbacks. The identity is only ever compared, never dereferenced.

#include <memory>
#include <utility>

namespace tween {

class Target {
public:
    // No target: the tween always runs and no other tween takes over its properties.
    Target() = default;
    // An object held by shared pointers; a null pointer is a target that is already gone.
    template <typename T>
    Target(const std::shared_ptr<T>& object) // implicit on purpose: a call passes the object itself
        : _key(object.get()), _life(object), _hasLife(true) {}
    // An object with some other owner, which hands out a token that lives exactly as long.
    Target(const void* key, std::weak_ptr<const void> life)
        : _key(key), _life(std::move(life)), _hasLife(true) {}

    const void* key() const { return _key; }
    bool isGone() const { return _hasLife && _life.expired(); }

private:
    const void* _key = nullptr;
    std::weak_ptr<const void> _life;
    bool _hasLife = false;
};

} // namespace tween
