#pragma once
// The navigation history: the states entered, newest first, at most MAX_ENTRIES, and a
// position, the entry of the state shown (-1 once that entry has been dropped).
//
// It follows the navigator. A change that `back` made moves the position to the entry it
// stepped to, and is never recorded, even when other changes ran while it waited its turn; any
// other change drops the entries newer than the position and records the new state first. The root,
// where the navigator starts, is not recorded: stepping back never leaves the app without a screen.
//
// The corner button's close and the device's BACK key call `back`; a view whose state must not
// be returned to calls `clear` in its intro (the history records a state before the intros).

#include "platform/inject/Dependencies.h"
#include "platform/navigation/State.h"
#include "platform/signals/Connection.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace navigation {

class StateNavigator;

class StateHistory {
public:
    static constexpr std::size_t MAX_ENTRIES = 100;

    using Dependencies = inject::Deps<StateNavigator>;
    explicit StateHistory(StateNavigator& navigator);
    StateHistory(const StateHistory&) = delete;
    StateHistory& operator=(const StateHistory&) = delete;

    // Requests the next older entry, unrecorded; nothing when there is none.
    void back();
    // Drops the newest entry and moves the position one newer, so that `back` then requests
    // the entry that has become the newest.
    void clear();

    const std::vector<State>& entries() const { return _entries; }
    int position() const { return _position; }

private:
    void navigator_stateChanged_handler(const State& state, bool isHistoryStep);
    void arrive(const State& state);
    void record(const State& state);

    StateNavigator& _navigator;
    std::vector<State> _entries;
    int _position = -1;
    std::optional<std::size_t> _stepIndex; // the entry `back` asked for, until it is entered
    signals::Connection _stateChanged;
};

} // namespace navigation
