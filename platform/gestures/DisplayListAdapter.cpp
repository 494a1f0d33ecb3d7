/*
 * Answers questions about a display object by resolving it afresh on each call and, for
 * containment and interception, walking up parent(). A vanished object gives a neutral answer:
 * contains nothing, not intercepted, the point unchanged, nothing to hold.
 */
#include "platform/gestures/DisplayListAdapter.h"

#include "platform/gestures/ITouchInterceptor.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/native/DisplayObjectContainer.h"

namespace gestures {

template <class Object> Object* DisplayListAdapter<Object>::objectOrNull() const {
    // The temporary lock ends with this statement, so the returned pointer is good only while
    // another owner keeps the object.
    return _borrowed != nullptr ? _borrowed : _object.lock().get();
}

template <class Object>
bool DisplayListAdapter<Object>::contains(const IDisplayListAdapter& hit) const {
    // Null for an adapter of the other layer, which therefore never counts as inside.
    const auto* other = dynamic_cast<const DisplayListAdapter*>(&hit);
    const Object* self = objectOrNull();
    if (other == nullptr || self == nullptr) {
        return false;
    }
    // Starts at the hit itself, so an object contains itself.
    for (const Object* o = other->objectOrNull(); o != nullptr; o = o->parent()) {
        if (o == self) {
            return true;
        }
    }
    return false;
}

template <class Object> bool DisplayListAdapter<Object>::isTouchIntercepted() const {
    for (const Object* o = objectOrNull(); o != nullptr; o = o->parent()) {
        const auto* interceptor = dynamic_cast<const ITouchInterceptor*>(o);
        if (interceptor != nullptr && interceptor->interceptsTouch()) {
            return true;
        }
    }
    return false;
}

template <class Object> Point DisplayListAdapter<Object>::globalToLocal(Point stagePoint) const {
    const Object* self = objectOrNull();
    return self != nullptr ? self->globalToLocal(stagePoint) : stagePoint;
}

template <class Object> std::shared_ptr<const void> DisplayListAdapter<Object>::hold() const {
    Object* self = objectOrNull();
    // Gives null, rather than throwing, when no shared_ptr owns the object.
    return self != nullptr ? self->weak_from_this().lock() : nullptr;
}

template class DisplayListAdapter<gpu::DisplayObject>;
template class DisplayListAdapter<native::DisplayObject>;

} // namespace gestures
