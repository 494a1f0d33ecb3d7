/*
 * Builds a lower and a top drawer and moves them on and off the screen together on one timeline,
 * which intro plays forward and outro plays backward. init has to come first: until it has run,
 * intro, outro and the theme calls return at once, without calling back. While the slide plays,
 * the lower drawer's own movements are held, and reaching either end releases them. _outroWait
 * holds at most one pending step of a leave, so a new intro or outro drops the one before.
 */
#include "app/view/drawer/ToolsDrawer.h"

#include "app/model/ids/TopDrawerItemId.h"
#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/top/TopDrawer.h"
#include "platform/tween/Clock.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Timeline.h"

namespace app {

namespace {

// SLIDE_OUT_END and OUTRO are both connected to the timeline's reverse-complete signal under the
// same owner, so they need different values to be told apart.
enum Tag : std::size_t { SLIDE_IN_END, SLIDE_OUT_END, OUTRO };

// Calls `call` on the drawer, when it is still there: the drawers' intros may outlive it.
template <typename Call>
auto ifAlive(const std::weak_ptr<gpu::DisplayObject>& weak, ToolsDrawer* self, Call call) {
    // The weak pointer is tested on each call, before the raw `self` is touched.
    return [weak, self, call = std::move(call)]() mutable {
        if (!weak.expired()) {
            call(*self);
        }
    };
}

} // namespace

ToolsDrawer::ToolsDrawer(gestures::GestureManager& gestures, tween::Clock& clock)
    : _gestures(gestures), _clock(clock) {}

ToolsDrawer::~ToolsDrawer() {
    // The delayed call holds a plain reference to this drawer, so it must not fire once the drawer
    // is gone.
    _selectBrushCall.kill();
}

void ToolsDrawer::init(const native::Rectangle&) {
    if (_introTwn != nullptr) {
        return;
    }
    _lowerDrawer = std::make_shared<LowerDrawer>(_gestures, _clock);
    // The slide ends where the drawers stand when it is built, so the closed position has to be
    // set before buildSlide.
    _lowerDrawer->setDrawerX(LowerDrawer::CLOSED_X);
    _topDrawer = std::make_shared<TopDrawer>(_gestures, _clock);
    addChild(_lowerDrawer);
    addChild(_topDrawer);
    buildSlide();
}

// Both drawers come from 500 units right of where they rest; building the slide puts them
// there at once. While it plays either way the lower drawer's own movements wait for its end.
void ToolsDrawer::buildSlide() {
    _introTwn = std::make_unique<tween::Timeline>(_clock.tweens(), tween::TimelineOptions{0, true});
    LowerDrawer* lower = _lowerDrawer.get();
    TopDrawer* top = _topDrawer.get();
    const tween::Target lowerTarget(static_cast<const gpu::DisplayObject*>(lower),
                                    _lowerDrawer->weak_from_this());
    const tween::Target topTarget(static_cast<const gpu::DisplayObject*>(top),
                                  _topDrawer->weak_from_this());
    tween::TweenOptions lowerEase;
    lowerEase.ease = &tween::Ease::backOut;
    // Writing through setDrawerX lets listeners to onSetX follow the slide as they follow the
    // drawer's own movements.
    _introTwn->add(tween::from(lowerTarget, SLIDE_TIME,
                               {{"x", [lower] { return lower->drawerX(); },
                                 [lower](double v) { lower->setDrawerX(v); },
                                 LowerDrawer::CLOSED_X + SLIDE_DISTANCE}},
                               std::move(lowerEase)),
                   0);
    tween::TweenOptions topEase;
    topEase.ease = &tween::Ease::quintOut;
    _introTwn->add(tween::from(topTarget, SLIDE_TIME,
                               {{"x", [top] { return top->x(); }, [top](double v) { top->setX(v); },
                                 SLIDE_DISTANCE}},
                               std::move(topEase)),
                   0);
    _connections += _introTwn->onComplete().connect({this, SLIDE_IN_END},
                                                    [this] { _lowerDrawer->releaseMovements(); });
    _connections += _introTwn->onReverseComplete().connect(
        {this, SLIDE_OUT_END}, [this] { _lowerDrawer->releaseMovements(); });
}

void ToolsDrawer::intro(std::function<void()> onComplete) {
    if (_introTwn == nullptr) {
        return;
    }
    // A visit that begins again while the last one is still leaving takes over from it.
    _outroWait.disconnect();
    _topDrawer->scrollToTop(0);
    // Held before the restart, so no movement of the lower drawer writes the same x as the slide.
    // Passing false also lifts the bar on opening that the last outro set.
    _lowerDrawer->holdMovements(false);
    _introTwn->restart();
    if (onComplete) {
        playChoreography(std::move(onComplete));
    }
}

void ToolsDrawer::playChoreography(std::function<void()> onComplete) {
    setDrawersTouchable(false);
    const std::weak_ptr<gpu::DisplayObject> weak = weak_from_this();
    auto lowerIntroDone = ifAlive(weak, this, [onComplete](ToolsDrawer& self) {
        self.setDrawersTouchable(true);
        onComplete();
    });
    _topDrawer->intro(
        TOP_INTRO_DELAY, ifAlive(weak, this, [lowerIntroDone](ToolsDrawer& self) mutable {
            self._selectBrushCall = self._clock.tweens().delayedCall(
                SELECT_BRUSH_DELAY, [&self] { self._topDrawer->select(TopDrawerItemId::BRUSH); });
            self._lowerDrawer->intro(LOWER_INTRO_DELAY, lowerIntroDone);
        }));
}

void ToolsDrawer::outro(std::function<void()> onComplete) {
    if (_introTwn == nullptr) {
        return;
    }
    _outroWait.disconnect();
    // With the lower drawer out this takes two passes: the first only asks for the close and
    // waits, the second comes from onCloseComplete and goes on to the slide.
    if (_lowerDrawer->isOpen() || _lowerDrawer->isClosingSilently()) {
        _outroWait = _lowerDrawer->onCloseComplete.connectOnce(
            {this, OUTRO}, [this, onComplete] { outro(onComplete); });
        _lowerDrawer->closeToLeave();
        return;
    }
    // Besides holding movements, true makes the lower drawer refuse to open until the next intro.
    _lowerDrawer->holdMovements(true);
    // A slide that stands at its start reports at once when reversed: the listener goes first.
    if (onComplete) {
        _outroWait = _introTwn->onReverseComplete().connectOnce({this, OUTRO}, onComplete);
    }
    _introTwn->reverse();
}

void ToolsDrawer::goPink(double time) {
    if (_topDrawer == nullptr) {
        return;
    }
    _topDrawer->goPink(time);
    _lowerDrawer->goPink(time);
}

void ToolsDrawer::goBlue(double time) {
    if (_topDrawer == nullptr) {
        return;
    }
    _topDrawer->goBlue(time);
    _lowerDrawer->goBlue(time);
}

void ToolsDrawer::setDrawersTouchable(bool isTouchable) {
    _lowerDrawer->setTouchable(isTouchable);
    _topDrawer->setTouchable(isTouchable);
}

} // namespace app
