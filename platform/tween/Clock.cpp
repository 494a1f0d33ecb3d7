/*
 * Runs the due timers, then the tween engine, then the frame signal. tick() picks timers one at a
 * time through nextDue() and runs them with fire(), because each call may add or cancel timers.
 * Within a tick, cancelled and finished timers are only marked; they are erased once the loop
 * ends.
 */
#include "platform/tween/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tween {

namespace {

// An infinite or NaN delay becomes 0, so such a timeout is due at once instead of never.
double cleanMs(double ms) {
    return std::isfinite(ms) && ms > 0.0 ? ms : 0.0;
}

} // namespace

double Clock::msUntilDue() const {
    if (_tweens.isAnimating()) {
        return 0.0;
    }
    double due = std::numeric_limits<double>::infinity();
    for (const Timer& t : _timers) {
        if (!t.isDone) {
            due = std::min(due, std::max(0.0, t.deadline - _now));
        }
    }
    return due;
}

TimerId Clock::setTimeout(double ms, std::function<void()> call) {
    return schedule(cleanMs(ms), 0.0, std::move(call));
}

TimerId Clock::setInterval(double ms, std::function<void()> call) {
    const double interval = std::max(cleanMs(ms), MIN_INTERVAL_MS);
    return schedule(interval, interval, std::move(call));
}

TimerId Clock::schedule(double ms, double interval, std::function<void()> call) {
    const std::uint64_t id = ++_lastId;
    _timers.push_back(
        Timer{id, _now + ms, interval, std::move(call), 0, false, _isTicking && ms == 0.0});
    return TimerId{id};
}

Clock::Timer* Clock::findOrNull(std::uint64_t id) {
    auto it =
        std::find_if(_timers.begin(), _timers.end(), [&](const Timer& t) { return t.id == id; });
    return it != _timers.end() && !it->isDone ? &*it : nullptr;
}

bool Clock::cancel(TimerId id) {
    Timer* timer = findOrNull(id.value);
    if (timer == nullptr) {
        return false;
    }
    timer->isDone = true;
    timer->call = nullptr;
    if (!_isTicking) {
        std::erase_if(_timers, [](const Timer& t) { return t.isDone; });
    }
    return true;
}

Clock::Timer* Clock::nextDue(double target) {
    Timer* best = nullptr;
    for (Timer& t : _timers) {
        if (t.isDone || t.waitsForNextTick || t.deadline > target) {
            continue;
        }
        // Ids grow with each timer set, so among equal deadlines the earlier one goes first.
        if (best == nullptr || t.deadline < best->deadline ||
            (t.deadline == best->deadline && t.id < best->id)) {
            best = &t;
        }
    }
    return best;
}

void Clock::fire(Timer& timer, double target) {
    _now = std::max(_now, timer.deadline);
    const std::uint64_t id = timer.id;
    // Moved out, not copied: the call may set timers, which can move the list.
    std::function<void()> call = std::move(timer.call);
    // The timer is ended or rescheduled before its call runs, so cancelling a one-shot timer from
    // its own call finds nothing pending and returns false.
    if (timer.interval == 0.0) {
        timer.isDone = true;
    } else if (++timer.firedThisTick < MAX_CATCH_UP) {
        timer.deadline += timer.interval;
    } else {
        // Jumps past the target on the same grid: with a deadline of 100, an interval of 1 and a
        // target of 2000, behind is 1901 and the next deadline 2001.
        const double behind = std::floor((target - timer.deadline) / timer.interval) + 1.0;
        timer.deadline += timer.interval * std::max(behind, 1.0);
    }
    if (call) {
        call();
    }
    // The reference may dangle after the call, so the timer is found again by id. One that ended
    // or was cancelled is not found, and its function is dropped with the local.
    if (Timer* again = findOrNull(id)) {
        again->call = std::move(call);
    }
}

void Clock::tick(double elapsedMs) {
    if (_isTicking) {
        return;
    }
    _isTicking = true;
    // Fixed before the timers run, as fire() moves _now on from deadline to deadline.
    const double target = _now + cleanMs(elapsedMs);
    for (Timer& t : _timers) {
        t.firedThisTick = 0;
        t.waitsForNextTick = false;
    }
    while (Timer* timer = nextDue(target)) {
        fire(*timer, target);
    }
    std::erase_if(_timers, [](const Timer& t) { return t.isDone; });
    _now = target;
    _tweens.advance(cleanMs(elapsedMs));
    onFrame.dispatch();
    _isTicking = false;
}

} // namespace tween
