/*
 * Answers a gesture's questions about one native object by following parent links upwards. The
 * queries start from objectOrNull() and treat null as a dead target: nothing is contained or
 * intercepted, and a stage point comes back unchanged. The raw pointer keeps nothing alive, so
 * hold() exists for callers that need the object to last.
 */
#include "platform/gestures/NativeDisplayListAdapter.h"

#include "platform/gestures/ITouchInterceptor.h"
#include "platform/native/DisplayObjectContainer.h"

namespace gestures {

NativeDisplayListAdapter::NativeDisplayListAdapter(
    const std::shared_ptr<native::DisplayObject>& object)
    : _object(object) {}

native::DisplayObject* NativeDisplayListAdapter::objectOrNull() const {
    return _borrowed != nullptr ? _borrowed : _object.lock().get();
}

bool NativeDisplayListAdapter::contains(const IDisplayListAdapter& hit) const {
    // A hit from another kind of adapter fails this cast and counts as outside the target.
    const auto* other = dynamic_cast<const NativeDisplayListAdapter*>(&hit);
    const native::DisplayObject* self = objectOrNull();
    if (other == nullptr || self == nullptr) {
        return false;
    }
    // The walk starts at the hit itself, so a target contains itself as well as its descendants.
    for (const native::DisplayObject* o = other->objectOrNull(); o != nullptr; o = o->parent()) {
        if (o == self) {
            return true;
        }
    }
    return false;
}

bool NativeDisplayListAdapter::isTouchIntercepted() const {
    for (const native::DisplayObject* o = objectOrNull(); o != nullptr; o = o->parent()) {
        const auto* interceptor = dynamic_cast<const ITouchInterceptor*>(o);
        if (interceptor != nullptr && interceptor->interceptsTouch()) {
            return true;
        }
    }
    return false;
}

Point NativeDisplayListAdapter::globalToLocal(Point stagePoint) const {
    const native::DisplayObject* self = objectOrNull();
    return self != nullptr ? self->globalToLocal(stagePoint) : stagePoint;
}

std::shared_ptr<const void> NativeDisplayListAdapter::hold() const {
    native::DisplayObject* self = objectOrNull();
    // While a borrowed object is still being constructed it has no shared owner, so the lock
    // yields null.
    return self != nullptr ? self->weak_from_this().lock() : nullptr;
}

} // namespace gestures
