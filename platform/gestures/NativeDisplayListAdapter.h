#pragma once
// The gesture library's view of a native display object: a gesture's target on the
// native layer, or what the native input found under the pointer.
//
// It holds its object weakly, so a gesture never keeps a view alive and goes quiet once the view
// is gone. A gesture made by its own target's constructor (a button that taps itself) cannot get
// a weak handle yet; it borrows the target instead, which is sound because the target owns the
// gesture and so outlives it.

#include "platform/gestures/IDisplayListAdapter.h"
#include "platform/native/DisplayObject.h"

namespace gestures {

class NativeDisplayListAdapter final : public IDisplayListAdapter {
public:
    explicit NativeDisplayListAdapter(const std::shared_ptr<native::DisplayObject>& object);
    // For a gesture owned by `object` itself.
    struct Borrow {};
    NativeDisplayListAdapter(Borrow, native::DisplayObject& object) : _borrowed(&object) {}

    // Null once the object is gone.
    native::DisplayObject* objectOrNull() const;

    bool isAlive() const override { return objectOrNull() != nullptr; }
    bool contains(const IDisplayListAdapter& hit) const override;
    bool isTouchIntercepted() const override;
    Point globalToLocal(Point stagePoint) const override;
    std::shared_ptr<const void> hold() const override;

private:
    std::weak_ptr<native::DisplayObject> _object;
    native::DisplayObject* _borrowed = nullptr;
};

inline std::unique_ptr<IDisplayListAdapter>
targetOf(const std::shared_ptr<native::DisplayObject>& object) {
    return std::make_unique<NativeDisplayListAdapter>(object);
}
inline std::unique_ptr<IDisplayListAdapter> borrowTarget(native::DisplayObject& object) {
    return std::make_unique<NativeDisplayListAdapter>(NativeDisplayListAdapter::Borrow{}, object);
}

} // namespace gestures
