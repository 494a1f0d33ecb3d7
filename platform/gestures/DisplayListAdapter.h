#pragma once
// The gesture library's view of a display object of either layer: a gesture's target, or what a
// hit tester found under the pointer. Written once over the layer's display object and
// instantiated for both: the GPU layer (GpuDisplayListAdapter) and the native overlay
// (NativeDisplayListAdapter).
//
// It holds its object weakly, so a gesture never keeps a view alive and goes quiet once the view
// is gone. A gesture made by its own target's constructor (a button that taps itself) cannot get
// a weak handle yet; it borrows the target instead, which is sound because the target owns the
// gesture and so outlives it.

#include "platform/gestures/IDisplayListAdapter.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/native/DisplayObject.h"

namespace gestures {

template <class Object> class DisplayListAdapter final : public IDisplayListAdapter {
public:
    explicit DisplayListAdapter(const std::shared_ptr<Object>& object) : _object(object) {}
    // For a gesture owned by `object` itself.
    struct Borrow {};
    DisplayListAdapter(Borrow, Object& object) : _borrowed(&object) {}

    // Null once the object is gone.
    Object* objectOrNull() const;

    bool isAlive() const override { return objectOrNull() != nullptr; }
    bool contains(const IDisplayListAdapter& hit) const override;
    bool isTouchIntercepted() const override;
    Point globalToLocal(Point stagePoint) const override;
    std::shared_ptr<const void> hold() const override;

private:
    std::weak_ptr<Object> _object;
    Object* _borrowed = nullptr;
};

extern template class DisplayListAdapter<gpu::DisplayObject>;
extern template class DisplayListAdapter<native::DisplayObject>;

using GpuDisplayListAdapter = DisplayListAdapter<gpu::DisplayObject>;
using NativeDisplayListAdapter = DisplayListAdapter<native::DisplayObject>;

inline std::unique_ptr<IDisplayListAdapter>
targetOf(const std::shared_ptr<gpu::DisplayObject>& object) {
    return std::make_unique<GpuDisplayListAdapter>(object);
}
inline std::unique_ptr<IDisplayListAdapter> borrowTarget(gpu::DisplayObject& object) {
    return std::make_unique<GpuDisplayListAdapter>(GpuDisplayListAdapter::Borrow{}, object);
}
inline std::unique_ptr<IDisplayListAdapter>
targetOf(const std::shared_ptr<native::DisplayObject>& object) {
    return std::make_unique<NativeDisplayListAdapter>(object);
}
inline std::unique_ptr<IDisplayListAdapter> borrowTarget(native::DisplayObject& object) {
    return std::make_unique<NativeDisplayListAdapter>(NativeDisplayListAdapter::Borrow{}, object);
}

} // namespace gestures
