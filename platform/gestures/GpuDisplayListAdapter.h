#pragma once
// The gesture library's view of a GPU display object: a gesture's target on the GPU layer, or
// what the GPU hit tester found under the pointer.
//
// It holds its object weakly, so a gesture never keeps a view alive and goes quiet once the view
// is gone. A gesture made by its own target's constructor (a button that taps itself) cannot get
// a weak handle yet; it borrows the target instead, which is sound because the target owns the
// gesture and so outlives it.

#include "platform/gestures/IDisplayListAdapter.h"
#include "platform/gpu/DisplayObject.h"

namespace gestures {

class GpuDisplayListAdapter final : public IDisplayListAdapter {
public:
    explicit GpuDisplayListAdapter(const std::shared_ptr<gpu::DisplayObject>& object);
    // For a gesture owned by `object` itself.
    struct Borrow {};
    GpuDisplayListAdapter(Borrow, gpu::DisplayObject& object) : _borrowed(&object) {}

    // Null once the object is gone.
    gpu::DisplayObject* objectOrNull() const;

    bool isAlive() const override { return objectOrNull() != nullptr; }
    bool contains(const IDisplayListAdapter& hit) const override;
    bool isTouchIntercepted() const override;
    Point globalToLocal(Point stagePoint) const override;
    std::shared_ptr<const void> hold() const override;

private:
    std::weak_ptr<gpu::DisplayObject> _object;
    gpu::DisplayObject* _borrowed = nullptr;
};

inline std::unique_ptr<IDisplayListAdapter>
targetOf(const std::shared_ptr<gpu::DisplayObject>& object) {
    return std::make_unique<GpuDisplayListAdapter>(object);
}
inline std::unique_ptr<IDisplayListAdapter> borrowTarget(gpu::DisplayObject& object) {
    return std::make_unique<GpuDisplayListAdapter>(GpuDisplayListAdapter::Borrow{}, object);
}

} // namespace gestures
