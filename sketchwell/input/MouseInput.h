#pragma once
// The drawing library's one input: the pointer on the surface's interaction pad. A press inside
// the input area starts a stroke; while the pointer is down the stroke's point eases toward it
// once every display frame (also when it has not moved) and an update is reported; a release
// anywhere on the stage ends the stroke at the exact release position. The pointer id is
// always 1, and the input moves one point object in place for its whole life, so it allocates
// nothing per frame.
//
// The input listens on the stage only while the pointer is down. A pad taken off the stage
// during a stroke cuts the stroke off, and an input never touches a stage that is going away.

#include "sketchwell/input/BaseInput.h"

#include "platform/native/MouseEvent.h"

#include <string>

namespace native {
class Stage;
}

namespace sketchwell {

class MouseInput : public BaseInput {
public:
    static constexpr int32_t POINTER_ID = 1;
    static constexpr double DEFAULT_EASE = 0.25;

    MouseInput() = default;
    ~MouseInput() override;
    MouseInput(const MouseInput&) = delete;
    MouseInput& operator=(const MouseInput&) = delete;

    const native::Point& getPoint(int32_t id) const override;
    const native::Point& data() const override { return _point; }

    // Throws std::logic_error when the pad is not on a stage: a programmer's error, since the
    // surface must be on the stage before a tool is set.
    void activate(std::shared_ptr<native::DisplayObject> pad,
                  std::shared_ptr<const native::Rectangle> area) override;
    void deactivate() override;
    // Runs the press steps where the pointer is now; nothing while inactive or already down.
    void attachToExistingInput() override;
    void destroy() override;

    // The fraction of the remaining distance to the pointer covered on each frame.
    double ease() const { return _ease; }
    void setEase(double value) { _ease = value; }

    // The object's text form, as error messages show it.
    std::string toString() const { return "[object MouseInput]"; }

private:
    void pad_mouseDown_handler(const native::MouseEvent& event);
    void stage_enterFrame_handler();
    void stage_mouseUp_handler(const native::MouseEvent& event);
    void pad_removedFromStage_handler();
    void press(native::Point stagePoint);
    void listenForPresses();
    void stopListeningForPresses();
    void stopListeningOnStage();

    std::weak_ptr<native::DisplayObject> _pad;
    // The stage of the stroke under way, or null.
    native::Stage* _stage = nullptr;
    signals::Connection _pressConnection;
    // The stage's frames and release and the pad's leaving the stage, while the pointer is down.
    signals::ConnectionList _strokeConnections;
    std::shared_ptr<const native::Rectangle> _area;
    double _ease = DEFAULT_EASE;
    native::Point _point;
    bool _isWaiting = false;
    bool _isDown = false;
};

} // namespace sketchwell
