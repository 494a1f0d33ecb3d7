#include "platform/navigation/StateHistory.h"

#include "platform/navigation/StateNavigator.h"

#include <algorithm>
#include <cstddef>

namespace navigation {

StateHistory::StateHistory(StateNavigator& navigator)
    : _navigator(navigator), _stateChanged(_navigator.onStateChanged.connect(
                                 this, &StateHistory::navigator_stateChanged_handler)) {}

void StateHistory::back() {
    const auto older = std::size_t(_position + 1);
    if (older >= _entries.size()) {
        return;
    }
    // Set before the request, so the handler finds it even if the change is reported during the
    // call.
    _stepIndex = older;
    _navigator.stepTo(_entries[older]);
}

void StateHistory::clear() {
    if (_entries.empty()) {
        return;
    }
    _entries.erase(_entries.begin());
    _position = std::max(_position - 1, -1);
    // Indices shift down by one; a pending step to the dropped entry is cancelled.
    if (_stepIndex) {
        _stepIndex = *_stepIndex == 0 ? std::nullopt : std::optional<std::size_t>(*_stepIndex - 1);
    }
}

void StateHistory::navigator_stateChanged_handler(const State& state, bool isHistoryStep) {
    if (isHistoryStep) {
        arrive(state);
        return;
    }
    if (!state.isRoot()) {
        record(state);
    }
}

// A step of `back` is never recorded, whatever changed while it waited: the entry it asked for
// has been kept in step with the list. Should a later `back` have asked for another entry in
// the meantime, the state is looked for among the entries older than the position.
void StateHistory::arrive(const State& state) {
    if (_stepIndex && *_stepIndex < _entries.size() && _entries[*_stepIndex] == state) {
        _position = int(*_stepIndex);
        _stepIndex.reset();
        return;
    }
    for (auto i = std::size_t(_position + 1); i < _entries.size(); ++i) {
        if (_entries[i] == state) {
            _position = int(i);
            return;
        }
    }
}

void StateHistory::record(const State& state) {
    const auto numDropped = std::size_t(std::max(_position, 0));
    _entries.erase(_entries.begin(), _entries.begin() + std::ptrdiff_t(numDropped));
    _entries.insert(_entries.begin(), state);
    if (_entries.size() > MAX_ENTRIES) {
        _entries.resize(MAX_ENTRIES);
    }
    _position = 0;
    // The entry a step still on its way asked for has moved: fewer newer entries, one new one.
    if (_stepIndex && *_stepIndex >= numDropped && *_stepIndex - numDropped + 1 < _entries.size()) {
        _stepIndex = *_stepIndex - numDropped + 1;
    } else {
        _stepIndex.reset();
    }
}

} // namespace navigation
