/*
 * Passes each time step on to weakly held objects, which may add or remove entries while it runs.
 * Removal only blanks an entry's key and pointer, leaving the slot in place. The outermost
 * advanceTime erases blank slots once its loop is over.
 */
#include "platform/gpu/Juggler.h"

#include <algorithm>
#include <cmath>

namespace gpu {

void Juggler::add(const std::shared_ptr<IAnimatable>& object) {
    // Refusing itself prevents endless recursion in advanceTime.
    if (object == nullptr || object.get() == this || contains(object.get())) {
        return;
    }
    _entries.push_back({object.get(), object});
}

bool Juggler::remove(const IAnimatable* object) {
    for (Entry& e : _entries) {
        if (object != nullptr && e.key == object) {
            e.key = nullptr;
            e.object.reset();
            return true;
        }
    }
    return false;
}

// A dead object's entry can linger until the next advance, and a new object could get the same
// address, so the key alone is not enough.
bool Juggler::contains(const IAnimatable* object) const {
    return object != nullptr && std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
               return e.key == object && !e.object.expired();
           });
}

bool Juggler::isAnimating() const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [](const Entry& e) { return e.key != nullptr && !e.object.expired(); });
}

void Juggler::purge() {
    for (Entry& e : _entries) {
        e.key = nullptr;
        e.object.reset();
    }
}

void Juggler::advanceTime(double seconds) {
    const double dt = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    _elapsedTime += dt;
    // Above 1 when an object advances this same clock from within its own step; the inner call
    // must not erase slots the outer loop still indexes.
    ++_depth;
    // Entries added during the loop lie past `count` and wait for the next advance; removals
    // only clear entries, so indices stay valid.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].key == nullptr) {
            continue;
        }
        // The strong reference keeps the object alive through its step even if its last owner lets
        // go meanwhile.
        const std::shared_ptr<IAnimatable> object = _entries[i].object.lock();
        if (object == nullptr) {
            _entries[i].key = nullptr;
            continue;
        }
        object->advanceTime(dt);
    }
    --_depth;
    if (_depth == 0) {
        std::erase_if(_entries, [](const Entry& e) { return e.key == nullptr; });
    }
}

} // namespace gpu
