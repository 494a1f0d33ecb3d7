/*
 * Steers a shared TimelineNode on behalf of whoever holds the Timeline. The playback calls mostly
 * share one pattern: set pause and direction, anchor the node to the engine's time, then decide
 * whether it is still active. A handle that was moved from or added into a parent has no node: its
 * playback calls do nothing and its getters give 0 or false.
 */
#include "platform/tween/Timeline.h"

#include "platform/tween/DelayedCall.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/TimelineNode.h"
#include "platform/tween/Tweens.h"

#include <cassert>
#include <cmath>

namespace tween {

Timeline::Timeline(Tweens& engine, TimelineOptions options)
    : _node(std::make_shared<TimelineNode>(&engine, options.delay)) {
    _node->setPlayback(options.isPaused, false);
    // With the engine at 10 s and a delay of 2, local time 0 lies at 12.
    _node->setAnchor(engine.time() + _node->delay());
    engine.hold(_node);
}

Timeline::~Timeline() {
    kill();
}

Timeline::Timeline(Timeline&&) noexcept = default;

Timeline& Timeline::operator=(Timeline&& other) noexcept {
    if (this != &other) {
        // Moving the new node in runs no Timeline destructor for the old one, so it is killed by
        // hand.
        kill();
        _node = std::move(other._node);
    }
    return *this;
}

double Timeline::engineTime() const {
    Tweens* engine = _node ? _node->engineOrNull() : nullptr;
    return engine != nullptr ? engine->time() : 0.0;
}

void Timeline::placeChild(const std::shared_ptr<Animation>& child, std::optional<double> at) {
    // A NaN or infinite position appends too: with children ending at 3 s, the new one goes to 3.
    const double position = at.has_value() && std::isfinite(*at) ? *at : _node->totalDuration();
    _node->add(child, position);
}

Timeline& Timeline::add(TweenSpec tween, std::optional<double> at) {
    if (_node) {
        placeChild(std::make_shared<PropertyTween>(_node->engineOrNull(), std::move(tween)), at);
    }
    return *this;
}

Timeline& Timeline::addStaggered(std::vector<TweenSpec> tweens, double stagger,
                                 std::optional<double> at) {
    if (!_node) {
        return *this;
    }
    // Fixed once before the loop, because the present end moves with each tween added. From 1 with
    // a stagger of 0.2 the tweens land at 1, 1.2 and 1.4.
    const double first = at.has_value() && std::isfinite(*at) ? *at : _node->totalDuration();
    const double step = std::isfinite(stagger) ? stagger : 0.0;
    for (std::size_t k = 0; k < tweens.size(); ++k) {
        add(std::move(tweens[k]), first + step * static_cast<double>(k));
    }
    return *this;
}

Timeline& Timeline::add(Timeline child, std::optional<double> at) {
    if (!_node || !child._node || child._node == _node) {
        return *this;
    }
    // Emptying the child handle keeps its destructor, which runs on return, from killing the node
    // that the parent now plays.
    std::shared_ptr<TimelineNode> node = std::move(child._node);
    // The child's own pause and direction are dropped, as the parent's time drives it from here.
    node->setPlayback(false, false);
    node->setActive(true);
    placeChild(node, at);
    return *this;
}

Timeline& Timeline::call(std::function<void()> call, std::optional<double> at) {
    if (_node) {
        placeChild(std::make_shared<DelayedCall>(_node->engineOrNull(), 0.0, std::move(call)), at);
    }
    return *this;
}

void Timeline::play() {
    if (!_node || _node->isKilled()) {
        return;
    }
    _node->setPlayback(false, false);
    _node->anchorAt(engineTime());
    // A timeline standing at its end has nothing left to play and stays inactive.
    _node->setActive(_node->isBeforeStart() || _node->time() < _node->totalDuration());
}

void Timeline::play(double from) {
    if (!_node) {
        return;
    }
    // Direction is set first because seek judges by it whether the timeline is at its end.
    _node->setPlayback(false, false);
    seek(from);
}

void Timeline::pause() {
    if (_node) {
        _node->setPlayback(true, _node->isReversed());
    }
}

void Timeline::resume() {
    if (!_node) {
        return;
    }
    if (_node->isReversed()) {
        reverse();
    } else {
        play();
    }
}

void Timeline::reverse() {
    if (!_node || _node->isKilled()) {
        return;
    }
    _node->setPlayback(false, true);
    _node->anchorAt(engineTime());
    if (_node->isBeforeStart()) {
        // Nothing to play back: report at once, so whoever waits for the start is not left
        // waiting for ever.
        _node->setActive(false);
        _node->onReverseComplete.dispatch();
        return;
    }
    _node->setActive(true);
}

void Timeline::restart(bool includeDelay) {
    if (!_node || _node->isKilled()) {
        return;
    }
    // Rewinds to before the start rather than to 0, so that the children, even those at time 0,
    // count as starting again on the next forward step. Events are suppressed on the way back.
    _node->render(BEFORE_START, true);
    _node->setPlayback(false, false);
    _node->setAnchor(engineTime() + (includeDelay ? _node->delay() : 0.0));
    _node->setActive(true);
}

void Timeline::seek(double time, bool suppressEvents) {
    if (!_node || _node->isKilled()) {
        return;
    }
    const double target = std::isfinite(time) ? std::max(time, 0.0) : 0.0;
    _node->render(target, suppressEvents);
    _node->anchorAt(engineTime());
    // The end depends on direction: on a 4 s timeline, seeking to 4 leaves forward play inactive,
    // but reversed play active with all of it still to go.
    const bool isAtEnd =
        _node->isReversed() ? _node->isBeforeStart() : _node->time() >= _node->totalDuration();
    _node->setActive(!isAtEnd);
}

void Timeline::kill() {
    if (_node) {
        _node->kill();
    }
}

double Timeline::duration() const {
    return _node ? _node->totalDuration() : 0.0;
}

double Timeline::time() const {
    return _node ? _node->time() : 0.0;
}

bool Timeline::isActive() const {
    return _node && _node->isActive() && !_node->isPaused();
}

bool Timeline::isPaused() const {
    return _node && _node->isPaused();
}

bool Timeline::isReversed() const {
    return _node && _node->isReversed();
}

signals::Signal<>& Timeline::onComplete() {
    // Listeners have to be connected before the timeline is added into a parent, since that
    // empties this handle too.
    assert(_node && "a moved-from timeline has no signals");
    return _node->onComplete;
}

signals::Signal<>& Timeline::onReverseComplete() {
    assert(_node && "a moved-from timeline has no signals");
    return _node->onReverseComplete;
}

} // namespace tween
