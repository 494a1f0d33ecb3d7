#pragma once
// The gesture manager's input from the native stage, which the runtime feeds with its one
// pointer. The stage hears every press and release (they bubble up to it whatever they hit);
// moves only update the stage's pointer, so the adapter reads it once a frame, on the stage's
// enter-frame, and reports a move when it changed while pressed. Hit testing is the stage's own:
// the topmost native object that takes input.

#include "platform/gestures/IInputAdapter.h"
#include "platform/signals/Connection.h"

namespace native {
class Stage;
}

namespace gestures {

class NativeInputAdapter final : public IInputAdapter {
public:
    // The stage is held weakly; the adapter stops listening when it is destroyed.
    explicit NativeInputAdapter(const std::shared_ptr<native::Stage>& stage);
    NativeInputAdapter(const NativeInputAdapter&) = delete;
    NativeInputAdapter& operator=(const NativeInputAdapter&) = delete;

    void attach(GestureManager& manager) override;
    std::unique_ptr<IDisplayListAdapter> hitTest(Point stagePoint) const override;

private:
    void stage_enterFrame_handler();

    std::weak_ptr<native::Stage> _stage;
    GestureManager* _manager = nullptr;
    Point _lastPointer;
    signals::ConnectionList _stageConnections;
};

} // namespace gestures
