#pragma once
// Moves the app between states. Screens and modals request paths; the navigator runs each
// change through the objects the state map binds to the old and the new state:
//
//   1. `prepareValidation` of every validator whose path the new state contains; once all
//      have called back, `validate` of each: one refusal drops the request;
//   2. the new state becomes current (onStateChanged: the history records it);
//   3. `transitionOut` of the shown mediators that the new state lacks; it waits for them all;
//   4. `updateState` of every update role whose path the new state contains;
//   5. `transitionIn` of the new state's mediators not yet shown; it waits for them all;
//   6. onTransitionFinished ("TRANSITION_FINISHED").
//
// A request made while a change runs (from its start to the end of step 6's dispatch) waits
// until that change has finished; one for the current state or for a state already waiting
// is dropped. A path that contains a path mapped as dynamic is a modal state: it is laid over
// the base state, whose views stay and whose update roles keep getting updates.
//
// Callbacks may come at once or later; each counts once, and one that comes after the
// navigator has gone does nothing.

#include "platform/navigation/State.h"
#include "platform/navigation/StateBinding.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace navigation {

class StateNavigator {
public:
    static constexpr std::string_view TRANSITION_FINISHED = "TRANSITION_FINISHED";

    StateNavigator() = default;
    StateNavigator(const StateNavigator&) = delete;
    StateNavigator& operator=(const StateNavigator&) = delete;

    // Enters the default state; requests made before wait for it. A second call does nothing.
    void start(std::string_view defaultPath = "/");
    // Does nothing for the current state.
    void request(std::string_view path);
    // Leaves every dynamic state for the base state under it; nothing without one.
    void removeDynamic();
    // A request that the history does not record: its own step back to a state it holds.
    void stepTo(const State& state);

    // The root "/" until the first change.
    const State& currentState() const { return _current; }
    bool isDynamic() const { return _current.isDynamic(); }
    // Whether the current state contains the path ("*" segments allowed).
    bool isActive(std::string_view path) const { return _current.contains(State(path)); }
    bool isInTransition() const { return _phase != Phase::IDLE; }

    State getStateWithoutDynamic(const State& state) const { return state.base(); }
    // The same for a state given by its path, as the roles get it: the dynamic part is the
    // shortest tail that is a dynamic path.
    State getStateWithoutDynamic(std::string_view path) const;

    // Given by the state map; null detaches it.
    void setBindings(const StateBindingList* bindingsOrNull) { _bindingsOrNull = bindingsOrNull; }

    // After step 2, with whether the change was a step of the history.
    signals::Signal<const State&, bool> onStateChanged;
    // "TRANSITION_FINISHED": the end of step 6.
    signals::Signal<> onTransitionFinished;

private:
    enum class Phase { IDLE, VALIDATING, LEAVING, ENTERING, FINISHING };

    // A request as asked; what it leads to depends on the state it starts from.
    struct Request {
        enum class Kind { PATH, STATE, REMOVE_DYNAMIC };
        Kind kind = Kind::PATH;
        State state;
        bool isHistoryStep = false;
        State expected; // what it leads to from the state expected before it, for dropping repeats
    };

    using Call = std::function<void(std::function<void()> onComplete)>;

    void enqueue(Request request);
    std::optional<State> resolve(const Request& request, const State& from) const;
    bool isDynamicPath(const State& path) const;
    const State& expectedState() const;
    void pump();
    void begin(const State& target, bool isHistoryStep);
    void validate();
    void makeCurrent();
    void update();
    void enter();
    void finish();
    void end();

    // Runs the calls and goes on with `next` once each has called back.
    void awaitAll(std::vector<Call> calls, void (StateNavigator::*next)());
    void arrive(std::uint64_t step, std::size_t index);
    void settle(std::uint64_t step);

    std::vector<StateBinding*> bindingsContaining(const State& state) const;

    const StateBindingList* _bindingsOrNull = nullptr;
    State _current;
    bool _isStarted = false;
    Phase _phase = Phase::IDLE;
    State _target;
    bool _isTargetHistoryStep = false;
    std::deque<Request> _waiting;
    bool _isPumping = false;

    std::uint64_t _step = 0;
    std::vector<bool> _arrived;
    std::size_t _numPending = 0;
    void (StateNavigator::*_next)() = nullptr;
    // Callbacks hold it weakly, so that one coming after the navigator has gone does nothing.
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);
};

} // namespace navigation
