#pragma once
// The confirm-art modal on the native overlay: the current picture on the left, the chosen
// art on the right, each a button. Its mediator fills them on each entry and turns the taps
// into keeping the picture or selecting the art.
//
// The buttons rise from below the canvas area on one timeline, the right one 0.15 s after the
// left; the outro plays it backwards. Each reports its end once, and each drops the other's
// report, so a modal left while rising sinks from where it is and still reports.

#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/native/Sprite.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Timeline.h"

#include <functional>
#include <memory>
#include <string>

namespace gestures {
class GestureManager;
}
namespace native {
class BitmapData;
}
namespace tween {
class Tweens;
}

namespace app {

class ArtBtn;

class ConfirmArtModal : public native::Sprite {
public:
    static constexpr double BUTTON_OFFSET_X = 300;
    static constexpr double RISE_TIME = 0.5;
    static constexpr double TARGET_LAG = 0.15;

    // "frames": the clock's frame signal, as the app maps it.
    using Dependencies = inject::Deps<gestures::GestureManager, tween::Tweens,
                                      inject::Named<signals::Signal<>, "frames">>;

    // Everything given outlives the view; image loads step on `frames`.
    ConfirmArtModal(gestures::GestureManager& gestures, tween::Tweens& tweens,
                    signals::Signal<>& frames);
    ~ConfirmArtModal() override;

    // Once.
    void init(const native::Rectangle& area);
    void intro(std::function<void()> onComplete);
    void outro(std::function<void()> onComplete);
    void setButtons(std::shared_ptr<native::BitmapData> picture, const std::string& targetUrl,
                    bool cropTarget);
    void goPink(double time = 0.3);
    void goBlue(double time = 0.3);

    signals::Signal<> onCurrentSelected;
    signals::Signal<> onTargetSelected;

    // Null before init.
    const std::shared_ptr<ArtBtn>& currentButton() const { return _currentBtn; }
    const std::shared_ptr<ArtBtn>& targetButton() const { return _targetBtn; }
    // Where each button rests once risen.
    double restingY() const { return _area.height / 2; }

private:
    void button_trigger_handler(ArtBtn& button);
    void dropReports();

    gestures::GestureManager& _gestures;
    tween::Tweens& _tweens;
    signals::Signal<>& _frames;
    native::Rectangle _area;
    std::shared_ptr<ArtBtn> _currentBtn;
    std::shared_ptr<ArtBtn> _targetBtn;
    std::unique_ptr<tween::Timeline> _rise;
    signals::Connection _riseReport;
    signals::ConnectionList _connections;
};

} // namespace app
