#include "platform/navigation/StateHistory.h"

#include "platform/navigation/StateNavigator.h"

#include <algorithm>

namespace navigation {

StateHistory::StateHistory(StateNavigator& navigator) : _navigator(navigator) {
    _navigator.onStateChanged.add(this, &StateHistory::navigator_stateChanged_handler);
}

StateHistory::~StateHistory() {
    _navigator.onStateChanged.remove(this, &StateHistory::navigator_stateChanged_handler);
}

void StateHistory::back() {
    const auto older = std::size_t(_position + 1);
    if (older >= _entries.size()) {
        return;
    }
    _stepIndex = older;
    _navigator.stepTo(_entries[older]);
}

void StateHistory::clear() {
    if (_entries.empty()) {
        return;
    }
    _entries.erase(_entries.begin());
    _position = std::max(_position - 1, -1);
    if (_stepIndex) {
        _stepIndex = *_stepIndex == 0 ? std::nullopt : std::optional<std::size_t>(*_stepIndex - 1);
    }
}

void StateHistory::navigator_stateChanged_handler(const State& state, bool isHistoryStep) {
    const std::optional<std::size_t> stepIndex = _stepIndex;
    _stepIndex.reset();
    if (isHistoryStep && stepIndex && *stepIndex < _entries.size() &&
        _entries[*stepIndex] == state) {
        _position = int(*stepIndex);
        return;
    }
    if (!state.isRoot()) {
        record(state);
    }
}

void StateHistory::record(const State& state) {
    if (_position > 0) {
        _entries.erase(_entries.begin(), _entries.begin() + _position);
    }
    _entries.insert(_entries.begin(), state);
    if (_entries.size() > MAX_ENTRIES) {
        _entries.resize(MAX_ENTRIES);
    }
    _position = 0;
}

} // namespace navigation
