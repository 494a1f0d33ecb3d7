/*
 * Answers the gesture library's questions about a GPU object by walking its parent chain, from a
 * target held either weakly or as a borrowed pointer.
 */
#include "platform/gestures/GpuDisplayListAdapter.h"

#include "platform/gestures/ITouchInterceptor.h"
#include "platform/gpu/DisplayObjectContainer.h"

namespace gestures {

GpuDisplayListAdapter::GpuDisplayListAdapter(const std::shared_ptr<gpu::DisplayObject>& object)
    : _object(object) {}

gpu::DisplayObject* GpuDisplayListAdapter::objectOrNull() const {
    // The locked pointer lasts only for this statement, so the result does not keep the object
    // alive; hold does that.
    return _borrowed != nullptr ? _borrowed : _object.lock().get();
}

bool GpuDisplayListAdapter::contains(const IDisplayListAdapter& hit) const {
    const auto* other = dynamic_cast<const GpuDisplayListAdapter*>(&hit);
    const gpu::DisplayObject* self = objectOrNull();
    if (other == nullptr || self == nullptr) {
        return false;
    }
    // Climbs from the hit, itself included: for a label inside a button, the button's adapter
    // matches at the second step.
    for (const gpu::DisplayObject* o = other->objectOrNull(); o != nullptr; o = o->parent()) {
        if (o == self) {
            return true;
        }
    }
    return false;
}

bool GpuDisplayListAdapter::isTouchIntercepted() const {
    // Starts at the object itself, so a target that is an interceptor also stops its own gestures.
    for (const gpu::DisplayObject* o = objectOrNull(); o != nullptr; o = o->parent()) {
        const auto* interceptor = dynamic_cast<const ITouchInterceptor*>(o);
        if (interceptor != nullptr && interceptor->interceptsTouch()) {
            return true;
        }
    }
    return false;
}

Point GpuDisplayListAdapter::globalToLocal(Point stagePoint) const {
    const gpu::DisplayObject* self = objectOrNull();
    return self != nullptr ? self->globalToLocal(stagePoint) : stagePoint;
}

std::shared_ptr<const void> GpuDisplayListAdapter::hold() const {
    gpu::DisplayObject* self = objectOrNull();
    // Locking the weak handle gives null when no shared_ptr owns the object, where
    // shared_from_this would throw.
    return self != nullptr ? self->weak_from_this().lock() : nullptr;
}

} // namespace gestures
