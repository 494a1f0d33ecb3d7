/*
 * Turns a TweenSpec into channels, one for each property that has both a getter and a setter, and
 * drives them from render. A forward step out of the before-start state reads the start values if
 * there are none yet, then asks the engine to take over from other tweens. Values are written
 * after that, with onStart running before the write, and onUpdate and onComplete after it.
 */
#include "platform/tween/PropertyTween.h"

#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace tween {

namespace {

double cleanSeconds(double seconds) {
    // An infinite or NaN duration becomes 0 as well, which cycleProgress treats as finished from
    // time 0 on.
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

} // namespace

PropertyTween::PropertyTween(Tweens* engine, TweenSpec spec)
    : Animation(engine, spec.options.delay),
      _target(std::move(spec.target)), _cycle{cleanSeconds(spec.duration),
                                              spec.options.repeat < 0 ? -1 : spec.options.repeat,
                                              spec.options.isYoyo},
      _options(std::move(spec.options)) {
    if (_options.ease == nullptr) {
        _options.ease = DEFAULT_EASE;
    }
    _channels.reserve(spec.props.size());
    for (Prop& prop : spec.props) {
        if (prop.get && prop.set) {
            _channels.push_back(Channel{std::move(prop)});
        }
    }
    if (!spec.isFrom || _target.isGone()) {
        return;
    }
    // A from tween ends where the properties are now and shows its start at once, so whatever it
    // animates does not flash at its end state while the tween waits for its start.
    for (Channel& c : _channels) {
        c.end = c.prop.get();
        // With the property at 10 and a value of 5, a relative from tween runs from 15 to 10, an
        // absolute one from 5 to 10.
        c.start = c.prop.isRelative ? c.end + c.prop.value : c.prop.value;
        c.prop.set(c.start);
    }
    _hasStartValues = true;
}

bool PropertyTween::isRunning() const {
    return !isKilled() && !isBeforeStart() && time() < totalDuration();
}

bool PropertyTween::animates(const std::string& name) const {
    return std::any_of(_channels.begin(), _channels.end(),
                       [&](const Channel& c) { return c.isLive && c.prop.name == name; });
}

void PropertyTween::yieldTo(const PropertyTween& newcomer) {
    bool isAnyLive = false;
    for (Channel& c : _channels) {
        if (c.isLive && newcomer.animates(c.prop.name)) {
            // A channel given up is not revived, even by a rewind; writeValues skips it from here
            // on.
            c.isLive = false;
        }
        isAnyLive = isAnyLive || c.isLive;
    }
    if (!isAnyLive) {
        kill();
    }
}

void PropertyTween::readStartValues() {
    for (Channel& c : _channels) {
        c.start = c.prop.get();
        c.end = c.prop.isRelative ? c.start + c.prop.value : c.prop.value;
    }
    _hasStartValues = true;
}

void PropertyTween::writeValues() {
    // Before the start this writes progress 0, so a rewind puts the start values back. Halfway
    // from 10 to 20 with quadOut, 0.5 eases to 0.75 and 17.5 is written.
    const double linear = isBeforeStart() ? 0.0 : cycleProgress(time(), _cycle);
    const double eased = _options.ease(linear);
    for (Channel& c : _channels) {
        if (c.isLive) {
            c.prop.set(c.start + (c.end - c.start) * eased);
        }
    }
}

void PropertyTween::render(double time, bool suppressEvents) {
    if (isKilled()) {
        return;
    }
    // Taken ahead of apply, since it must tell the state that the step leaves.
    const bool wasBefore = isBeforeStart();
    const std::optional<Step> step = stepTo(time);
    if (!step) {
        return;
    }
    if (_target.isGone()) {
        kill();
        return;
    }
    const unsigned serial = apply(*step);
    if (step->isForward && wasBefore) {
        if (!_hasStartValues) {
            readStartValues();
        }
        if (engineOrNull() != nullptr && targetKey() != nullptr) {
            engineOrNull()->takeOver(*this);
        }
        if (!suppressEvents && _options.onStart) {
            _options.onStart();
            // onStart may have interrupted this render or dropped the target; writing on would use
            // a stale step or call setters on a dead object.
            if (isInterrupted(serial) || _target.isGone()) {
                return;
            }
        }
    }
    writeValues();
    if (!suppressEvents && _options.onUpdate) {
        _options.onUpdate();
        if (isInterrupted(serial)) {
            return;
        }
    }
    if (step->isForward && step->time >= totalDuration() && !suppressEvents &&
        _options.onComplete) {
        _options.onComplete();
    }
}

} // namespace tween
