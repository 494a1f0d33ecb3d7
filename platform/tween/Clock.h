#pragma once
// The one clock of the app: the main loop calls tick once per frame with the milliseconds that
// passed, and everything timed follows from it. Nothing reads the wall clock, so a test drives
// the whole app by calling tick itself.
//
// A tick, in order:
//   1. fires the millisecond timers that fall due within it, in deadline order (ties in the
//      order set); during a timer's call now() is its deadline, so a timer set from there is
//      timed from that moment and fires in the same tick when it falls due within it;
//   2. advances the tween engine (tweens, delayed calls, timelines) by the same time;
//   3. dispatches onFrame.
// A repeating timer keeps to its grid: its next deadline is its last deadline plus its
// interval, however late the tick that fired it. A long tick fires it once for every deadline it
// passed, up to MAX_CATCH_UP times; beyond that it skips to its next deadline after the tick.
// A timeout of 0 ms set during a tick fires in the next tick.
// Pausing the tween engine stops tweens and delayed calls; timers and frames go on.

#include "platform/signals/Signal.h"
#include "platform/tween/Tweens.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tween {

struct TimerId {
    std::uint64_t value = 0; // 0: no timer

    explicit operator bool() const { return value != 0; }
    bool operator==(const TimerId&) const = default;
};

class Clock {
public:
    static constexpr int MAX_CATCH_UP = 100;
    static constexpr double MIN_INTERVAL_MS = 1.0;

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Advances time; a negative or non-finite time counts as 0. A tick from inside a tick's
    // callbacks is ignored.
    void tick(double elapsedMs);
    // Milliseconds since the clock was made.
    double now() const { return _now; }
    // Milliseconds from now until a tick has work: 0 while tweens or delayed calls play, else
    // the time to the earliest pending timer; infinity when nothing is scheduled. A main loop
    // may sleep that long when nothing else needs a frame.
    double msUntilDue() const;

    // Calls once, ms from now.
    TimerId setTimeout(double ms, std::function<void()> call);
    // Calls every ms (at least MIN_INTERVAL_MS), first ms from now, until cancelled.
    TimerId setInterval(double ms, std::function<void()> call);
    // Stops a timer; returns whether it was pending. Harmless for an ended, cancelled or unknown
    // id, and safe from inside the timer's own call.
    bool cancel(TimerId id);

    Tweens& tweens() { return _tweens; }

    signals::Signal<> onFrame;

private:
    struct Timer {
        std::uint64_t id = 0;
        double deadline = 0.0;
        double interval = 0.0; // 0: once
        std::function<void()> call;
        int firedThisTick = 0;
        bool isDone = false;
        // Set for 0 ms from inside a tick: it waits for the next one, so a chain of such
        // timers cannot hold a tick for ever.
        bool waitsForNextTick = false;
    };

    TimerId schedule(double ms, double interval, std::function<void()> call);
    // The pending timer due first by target, or none.
    Timer* nextDue(double target);
    void fire(Timer& timer, double target);
    Timer* findOrNull(std::uint64_t id);

    std::vector<Timer> _timers;
    Tweens _tweens;
    double _now = 0.0;
    std::uint64_t _lastId = 0;
    bool _isTicking = false;
};

} // namespace tween
