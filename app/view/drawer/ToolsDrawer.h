#pragma once
// The painting screen's column of tools at the right edge: the top drawer's categories and,
// behind them, the sliding lower drawer of item lists. A GPU state view of the painting state;
// its origin is the visible stage's top-right corner and everything lies to its left.
//
// Each visit slides both drawers in from the right (`intro`) and out again (`outro`) along one
// timeline, built once by `init` and played forward and backward. The first visit's intro,
// given a callback, also plays the choreography that shows the drawers to the child, and calls
// back when it is done:
//   0     both drawers slide in (0.5 s); the category list jumps to its end
//   0.75  the category list scrolls to its top (1 s)
//   1.75  the list takes touches again; the lower drawer's intro starts (LowerDrawer.h)
//   2.0   the brush category lights up (no report)
//   5.3   the lower drawer starts closing; both drawers take touches; the callback
// The outro closes an open lower drawer first and waits for it, then slides out.
//
// The two drawers are built here but set up by their own mediators (or by the help screen's
// demo), which give them their assets and call their `init`.

#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/navigation/StateView.h"
#include "platform/signals/Connection.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace assets {
class TextureAssets;
}
namespace gestures {
class GestureManager;
}
namespace tween {
class Clock;
class Timeline;
} // namespace tween

namespace app {

class LowerDrawer;
class TopDrawer;

class ToolsDrawer : public navigation::StateView {
public:
    static constexpr double SLIDE_DISTANCE = 500;
    static constexpr double SLIDE_TIME = 0.5;
    static constexpr double TOP_INTRO_DELAY = 0.75;
    static constexpr double LOWER_INTRO_DELAY = 0.5;
    static constexpr double SELECT_BRUSH_DELAY = 0.25;
    static constexpr double DEFAULT_THEME_TIME = 0.3;

    using Dependencies = inject::Deps<gestures::GestureManager, tween::Clock>;

    // The manager and the clock outlive the drawer.
    ToolsDrawer(gestures::GestureManager& gestures, tween::Clock& clock);
    ~ToolsDrawer() override;

    // Filled by the state map's view preparer, or by hand for the help screen's demo; the tools
    // drawer reads nothing from it: each drawer gets its own.
    assets::TextureAssets* gfx = nullptr;

    // Makes the two drawers (not their `init`) at their rest positions and builds the paused
    // slide, which puts them at its start, 500 units to the right. Only once.
    void init(const native::Rectangle& area);
    // The slide in; with a callback, the first visit's choreography as well.
    void intro(std::function<void()> onComplete = {});
    // The slide out, after closing an open lower drawer; the callback when both are out.
    void outro(std::function<void()> onComplete = {});
    void goPink(double time = DEFAULT_THEME_TIME);
    void goBlue(double time = DEFAULT_THEME_TIME);

    // Null before `init`.
    const std::shared_ptr<LowerDrawer>& lowerDrawer() const { return _lowerDrawer; }
    const std::shared_ptr<TopDrawer>& topDrawer() const { return _topDrawer; }

private:
    void buildSlide();
    void playChoreography(std::function<void()> onComplete);
    void setDrawersTouchable(bool isTouchable);

    gestures::GestureManager& _gestures;
    tween::Clock& _clock;
    std::shared_ptr<LowerDrawer> _lowerDrawer;
    std::shared_ptr<TopDrawer> _topDrawer;
    std::unique_ptr<tween::Timeline> _introTwn;
    tween::TweenHandle _selectBrushCall;
    // The outro's wait, for the lower drawer to shut or for the slide out to end.
    signals::Connection _outroWait;
    signals::ConnectionList _connections;
};

} // namespace app
