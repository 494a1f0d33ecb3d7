/*
 * Drives a view's show and hide transitions, holding each completion callback until its
 * overridable intro or outro ends. The base versions end at once, so callbacks then run inside the
 * transition call itself.
 */
#include "framework/basis/StateMediator.h"

#include <utility>

namespace framework {

void StateMediatorBase::initialize() {
    setViewVisible(false);
}

void StateMediatorBase::transitionIn(std::function<void()> callOnComplete) {
    ++_numTransitionsIn;
    _callOnTransitionInComplete = std::move(callOnComplete);
    setViewVisible(true);
    intro();
}

void StateMediatorBase::transitionOut(std::function<void()> callOnComplete) {
    _callOnTransitionOutComplete = std::move(callOnComplete);
    outro();
}

void StateMediatorBase::intro() {
    introComplete();
}

void StateMediatorBase::introComplete() {
    notifiyIntroComplete();
}

void StateMediatorBase::outro() {
    outroComplete();
}

void StateMediatorBase::outroComplete() {
    // The callback may call transitionIn before it returns, raising the count, say from 3 to 4.
    // The view is then showing again, and hiding it here would blank the new state.
    const std::uint64_t transitionsBefore = _numTransitionsIn;
    notifyOutroComplete();
    if (_numTransitionsIn == transitionsBefore) {
        setViewVisible(false);
    }
}

void StateMediatorBase::notifiyIntroComplete() {
    if (auto callback = std::exchange(_callOnTransitionInComplete, nullptr)) {
        callback();
    }
}

void StateMediatorBase::notifyOutroComplete() {
    if (auto callback = std::exchange(_callOnTransitionOutComplete, nullptr)) {
        callback();
    }
}

} // namespace framework
