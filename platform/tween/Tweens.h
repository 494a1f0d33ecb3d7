#pragma once
// The tween engine: tweens, delayed calls and timelines on one time, in seconds.
//
// The Clock owns it and advances it once per tick, after the millisecond timers and before the
// frame signal. Top-level tweens and delayed calls belong to the engine and go when they end;
// a Timeline belongs to whoever holds it and stays, to be played again, until dropped. Every
// top-level animation plays from its start (its placement plus its delay) in the order made.
// pauseAll stops this time as a whole: tweens, delayed calls and timelines, not the clock's
// timers or frames.
//
// Once warm, an advance allocates nothing: it walks the animations in place.

#include "platform/tween/Animation.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSpec.h"

#include <functional>
#include <memory>
#include <vector>

namespace tween {

class Tweens {
public:
    Tweens() = default;
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Plays a tween from now. Without a delay it starts within this call (reading its start
    // values, taking over, reporting onStart); with one it starts on the tick that ends it.
    TweenHandle play(TweenSpec spec);
    TweenHandle to(Target target, double duration, std::vector<Prop> props,
                   TweenOptions options = {}) {
        return play(tween::to(std::move(target), duration, std::move(props), std::move(options)));
    }
    TweenHandle from(Target target, double duration, std::vector<Prop> props,
                     TweenOptions options = {}) {
        return play(tween::from(std::move(target), duration, std::move(props), std::move(options)));
    }
    // Calls call once, seconds from now in tween time (so it waits while the engine is paused).
    TweenHandle delayedCall(double seconds, std::function<void()> call);

    // Kills every tween of the target, top-level or in a timeline, running or waiting.
    void killTweensOf(const Target& target);

    void pauseAll() { _isPaused = true; }
    void resumeAll() { _isPaused = false; }
    bool isPaused() const { return _isPaused; }

    // Seconds of tween time so far; it stands still while paused.
    double time() const { return _elapsedMs / 1000.0; }
    // Moves tween time on and renders everything that plays; nothing while paused.
    void advance(double elapsedMs);
    // Whether the next advance would render anything: something plays (or waits out its delay)
    // and the engine is not paused.
    bool isAnimating() const;

    // For the nodes and handles of this library.
    void hold(const std::shared_ptr<Animation>& timeline);
    void takeOver(const PropertyTween& newcomer);

private:
    struct TopLevel {
        std::shared_ptr<Animation> owned; // tweens and delayed calls
        std::weak_ptr<Animation> held;    // timelines, owned by their handles
    };

    void adopt(std::shared_ptr<Animation> node);
    void settle();
    template <typename Visit> void forEachTween(Visit&& visit);

    std::vector<TopLevel> _top;
    std::vector<TopLevel> _pending;
    double _elapsedMs = 0.0;
    bool _isPaused = false;
    int _depth = 0;
};

} // namespace tween
