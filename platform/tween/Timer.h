#pragma once
// A timer that ticks a given number of times on the app's one clock: the frame timer of the
// motivation animation steps its clip once a tick and hides it on completion. Being driven by
// tween::Clock, it runs on a manual clock in tests like everything else timed.
//
// A run, from `start`:
//   1. every `delay` ms (on the clock's grid, so late frames do not make it drift) the count
//      grows by one and onTick is dispatched;
//   2. when the count reaches the repeat count, the timer stops and onComplete is dispatched,
//      once, right after that tick's onTick;
//   3. a repeat count of 0 ticks until stopped.
// `stop` keeps the count, so `start` goes on from it; `reset` stops and sets the count to 0.
// A finished timer (count at its repeat count) does not start again until it is reset or given
// a larger repeat count. All of them are safe from inside the timer's own listeners: a stop or
// a reset there ends the run, and no completion follows a tick whose listener ended it. A
// listener must not destroy the timer.

#include "platform/signals/Signal.h"
#include "platform/tween/Clock.h"

#include <cstdint>

namespace tween {

class Timer {
public:
    // `clock` must outlive the timer. A delay below Clock::MIN_INTERVAL_MS (or not a number)
    // counts as that; a negative repeat count as 0.
    Timer(Clock& clock, double delayMs, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    double delay() const { return _delayMs; }
    // A running timer goes on at the new delay, its next tick `delayMs` from now.
    void setDelay(double delayMs);
    int repeatCount() const { return _repeatCount; }
    // A running timer whose count has reached the new repeat count stops, without completing.
    void setRepeatCount(int repeatCount);
    int currentCount() const { return _currentCount; }
    bool isRunning() const { return static_cast<bool>(_timer); }

    // Does nothing while running, or when finished.
    void start();
    void stop();
    void reset();

    signals::Signal<>& onTick() { return _onTick; }
    signals::Signal<>& onComplete() { return _onComplete; }

private:
    bool isFinished() const { return _repeatCount > 0 && _currentCount >= _repeatCount; }
    void schedule();
    void tick();

    Clock& _clock;
    double _delayMs;
    int _repeatCount;
    int _currentCount = 0;
    TimerId _timer;
    // Grows with every start, stop and reset: a tick whose listeners ended or restarted the run
    // does not complete the new one.
    std::uint64_t _run = 0;
    signals::Signal<> _onTick;
    signals::Signal<> _onComplete;
};

} // namespace tween
