/*
 * Counts a repeating clock interval and completes once the count reaches the repeat count. The
 * timer id tells whether it runs, and the run number lets a tick notice that its listeners ended
 * the run.
 */
#include "platform/tween/Timer.h"

#include <algorithm>
#include <cmath>

namespace tween {

namespace {

double cleanDelay(double ms) {
    return std::isfinite(ms) ? std::max(ms, Clock::MIN_INTERVAL_MS) : Clock::MIN_INTERVAL_MS;
}

} // namespace

Timer::Timer(Clock& clock, double delayMs, int repeatCount)
    : _clock(clock), _delayMs(cleanDelay(delayMs)), _repeatCount(std::max(repeatCount, 0)) {}

Timer::~Timer() {
    _clock.cancel(_timer);
}

void Timer::setDelay(double delayMs) {
    _delayMs = cleanDelay(delayMs);
    if (isRunning()) {
        // The run number stays as it is, so a listener may change the delay during the last tick
        // and completion still follows.
        _clock.cancel(_timer);
        schedule();
    }
}

void Timer::setRepeatCount(int repeatCount) {
    _repeatCount = std::max(repeatCount, 0);
    if (isRunning() && isFinished()) {
        stop();
    }
}

void Timer::start() {
    if (isRunning() || isFinished()) {
        return;
    }
    ++_run;
    schedule();
}

void Timer::stop() {
    if (!isRunning()) {
        return;
    }
    ++_run;
    _clock.cancel(_timer);
    _timer = {};
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::schedule() {
    _timer = _clock.setInterval(_delayMs, [this] { tick(); });
}

void Timer::tick() {
    const std::uint64_t run = _run;
    ++_currentCount;
    _onTick.dispatch();
    if (run != _run || !isFinished()) {
        return;
    }
    // Stopped before the dispatch, so an onComplete listener can reset and start the timer again.
    stop();
    _onComplete.dispatch();
}

} // namespace tween
