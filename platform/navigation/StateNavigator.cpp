/*
 * Runs one state change at a time as a chain of steps: prepare validators, validate, make the
 * state current, transition out, update, transition in, finish. awaitAll joins the steps that wait
 * for callbacks, and while _phase is not IDLE new requests go to _waiting. pump takes them in
 * order once the change has finished or been refused. Which objects take part follows from
 * matching the state against the bindings, whose list may be null.
 */
#include "platform/navigation/StateNavigator.h"

#include <string>
#include <utility>

namespace navigation {
namespace {

std::string pathOf(const std::vector<std::string>& segments, std::size_t begin, std::size_t end) {
    std::string path = "/";
    for (std::size_t i = begin; i < end; ++i) {
        path += segments[i];
        path += '/';
    }
    return path;
}

} // namespace

void StateNavigator::start(std::string_view defaultPath) {
    if (_isStarted) {
        return;
    }
    _isStarted = true;
    // The default state is entered even when it is the root the navigator stands on.
    _isPumping = true;
    // With _isPumping held, a change that completes inside begin leaves the queue to the pump call
    // below, which takes up requests made before the start.
    begin(State(defaultPath), false);
    _isPumping = false;
    pump();
}

void StateNavigator::request(std::string_view path) {
    enqueue(Request{Request::Kind::PATH, State(path), false, {}});
}

void StateNavigator::removeDynamic() {
    enqueue(Request{Request::Kind::REMOVE_DYNAMIC, {}, false, {}});
}

void StateNavigator::stepTo(const State& state) {
    enqueue(Request{Request::Kind::STATE, state, true, {}});
}

State StateNavigator::getStateWithoutDynamic(std::string_view path) const {
    const State state(path);
    const auto& segments = state.segments();
    // Tries suffixes from the longest: with a dynamic mapping "/modal/bg/settings/", the path
    // "/bg/main_screen/modal/bg/settings/" first matches at k = 2 and gives "/bg/main_screen/".
    for (std::size_t k = 0; k < segments.size(); ++k) {
        if (isDynamicPath(State(pathOf(segments, k, segments.size())))) {
            return State(pathOf(segments, 0, k));
        }
    }
    return state;
}

void StateNavigator::enqueue(Request request) {
    const bool mustWait = !_isStarted || _phase != Phase::IDLE;
    if (!mustWait) {
        _waiting.push_back(std::move(request));
        pump();
        return;
    }
    // A waiting request is judged by the state it should lead to, counting on the queue before it,
    // so that a repeat can be dropped now.
    const std::optional<State> expected = resolve(request, expectedState());
    if (!expected || *expected == _current || (_phase != Phase::IDLE && *expected == _target)) {
        return;
    }
    for (const auto& waiting : _waiting) {
        if (waiting.expected == *expected) {
            return;
        }
    }
    request.expected = *expected;
    _waiting.push_back(std::move(request));
}

std::optional<State> StateNavigator::resolve(const Request& request, const State& from) const {
    switch (request.kind) {
    case Request::Kind::PATH:
        return isDynamicPath(request.state) ? State::over(from, request.state) : request.state;
    case Request::Kind::STATE:
        return request.state;
    case Request::Kind::REMOVE_DYNAMIC:
        break;
    }
    // No value means that there is no dynamic part to remove, and the callers then drop the
    // request.
    return from.isDynamic() ? std::optional<State>(from.base()) : std::nullopt;
}

bool StateNavigator::isDynamicPath(const State& path) const {
    if (_bindingsOrNull == nullptr) {
        return false;
    }
    for (const auto& binding : *_bindingsOrNull) {
        if (binding->isDynamic() && binding->matchOrNull(path) != nullptr) {
            return true;
        }
    }
    return false;
}

const State& StateNavigator::expectedState() const {
    if (!_waiting.empty()) {
        return _waiting.back().expected;
    }
    return _phase != Phase::IDLE ? _target : _current;
}

void StateNavigator::pump() {
    // A change that completes at once ends inside `begin`; the loop, not a nested call, then
    // takes the next request, so a long queue does not deepen the stack.
    if (_isPumping) {
        return;
    }
    _isPumping = true;
    while (_isStarted && _phase == Phase::IDLE && !_waiting.empty()) {
        Request next = std::move(_waiting.front());
        _waiting.pop_front();
        // Resolved again from the state really reached, as an earlier change may have been
        // refused: a modal then lies over the current state, not the expected one.
        const std::optional<State> target = resolve(next, _current);
        if (target && *target != _current) {
            begin(*target, next.isHistoryStep);
        }
    }
    _isPumping = false;
}

void StateNavigator::begin(const State& target, bool isHistoryStep) {
    _phase = Phase::VALIDATING;
    _target = target;
    _isTargetHistoryStep = isHistoryStep;
    std::vector<Call> calls;
    for (auto* binding : bindingsContaining(_target)) {
        if (!binding->declaresValidation()) {
            continue;
        }
        // Validators must exist before they can be asked; bindings that declare none wait for
        // makeCurrent, so a refused state does not make them.
        binding->ensureMade();
        const std::string truncated = _target.truncated(*binding->matchOrNull(_target)).path();
        for (auto* validator : binding->roles().validators) {
            calls.push_back(
                [validator, truncated, full = _target.path()](std::function<void()> onComplete) {
                    validator->prepareValidation(truncated, full, std::move(onComplete));
                });
        }
    }
    awaitAll(std::move(calls), &StateNavigator::validate);
}

void StateNavigator::validate() {
    for (auto* binding : bindingsContaining(_target)) {
        const std::string truncated = _target.truncated(*binding->matchOrNull(_target)).path();
        for (auto* validator : binding->roles().validators) {
            // The first refusal ends the change with _current untouched, before onStateChanged or
            // a transition has run.
            if (!validator->validate(truncated, _target.path())) {
                end();
                return;
            }
        }
    }
    makeCurrent();
}

void StateNavigator::makeCurrent() {
    _phase = Phase::LEAVING;
    // Set before the dispatch, so that listeners see the new state as current; the phase is not
    // IDLE, so what they request waits.
    _current = _target;
    onStateChanged.dispatch(_current, _isTargetHistoryStep);
    for (auto* binding : bindingsContaining(_current)) {
        binding->ensureMade();
    }
    std::vector<Call> calls;
    if (_bindingsOrNull != nullptr) {
        for (const auto& binding : *_bindingsOrNull) {
            // A shown binding that also matches the new state stays shown and gets no transition,
            // just the update.
            if (!binding->isShown() || binding->matchOrNull(_current) != nullptr) {
                continue;
            }
            binding->setShown(false);
            for (auto* transition : binding->roles().transitions) {
                calls.push_back([transition](std::function<void()> onComplete) {
                    transition->transitionOut(std::move(onComplete));
                });
            }
        }
    }
    awaitAll(std::move(calls), &StateNavigator::update);
}

void StateNavigator::update() {
    const State state = _current; // an update may not change it, but a copy keeps it steady
    for (auto* binding : bindingsContaining(state)) {
        const std::string truncated = state.truncated(*binding->matchOrNull(state)).path();
        for (auto* role : binding->roles().updates) {
            role->updateState(truncated, state.path());
        }
    }
    enter();
}

void StateNavigator::enter() {
    _phase = Phase::ENTERING;
    std::vector<Call> calls;
    for (auto* binding : bindingsContaining(_current)) {
        if (binding->isShown() || !binding->isMade()) {
            continue;
        }
        binding->setShown(true);
        for (auto* transition : binding->roles().transitions) {
            calls.push_back([transition](std::function<void()> onComplete) {
                transition->transitionIn(std::move(onComplete));
            });
        }
    }
    awaitAll(std::move(calls), &StateNavigator::finish);
}

void StateNavigator::finish() {
    // The phase stays off IDLE during the dispatch, so a listener's request is queued and taken up
    // by end.
    _phase = Phase::FINISHING;
    onTransitionFinished.dispatch();
    end();
}

void StateNavigator::end() {
    _phase = Phase::IDLE;
    pump();
}

void StateNavigator::awaitAll(std::vector<Call> calls, void (StateNavigator::*next)()) {
    // The new number makes callbacks of earlier steps stale. With two calls _numPending starts at
    // 3, and two callbacks and the final settle bring it to 0; with no calls that settle alone
    // runs next.
    const std::uint64_t step = ++_step;
    _next = next;
    _arrived.assign(calls.size(), false);
    // One more than the calls: the loop itself holds the step, so callbacks that come at once
    // cannot run `next` before every call has been made.
    _numPending = calls.size() + 1;
    // A callback can outlive the navigator, and then this must not be touched; the expired pointer
    // makes it do nothing.
    std::weak_ptr<bool> lifetime = _lifetime;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        calls[i]([this, lifetime, step, i] {
            if (!lifetime.expired()) {
                arrive(step, i);
            }
        });
    }
    settle(step);
}

void StateNavigator::arrive(std::uint64_t step, std::size_t index) {
    // The step is compared first because _arrived describes the current step alone; a late or
    // repeated callback is ignored and cannot count twice.
    if (step != _step || index >= _arrived.size() || _arrived[index]) {
        return;
    }
    _arrived[index] = true;
    settle(step);
}

void StateNavigator::settle(std::uint64_t step) {
    // The step test precedes the decrement, so a stale call leaves the count alone.
    if (step == _step && --_numPending == 0) {
        (this->*_next)();
    }
}

std::vector<StateBinding*> StateNavigator::bindingsContaining(const State& state) const {
    std::vector<StateBinding*> found;
    if (_bindingsOrNull == nullptr) {
        return found;
    }
    for (const auto& binding : *_bindingsOrNull) {
        if (binding->matchOrNull(state) != nullptr) {
            found.push_back(binding.get());
        }
    }
    return found;
}

} // namespace navigation
